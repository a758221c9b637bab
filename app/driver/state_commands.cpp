// print-state: the level being played, the game state, the mode, the placed foods and the
// put-in working state.
#include "app/driver/driver.h"
#include "app/driver/put_in_state.h"
#include "engine/core/text.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/obj_items.h"

namespace driver {
namespace {

// The switch has no default; "?" is for a value that matches none of the cases.
const char* StateName(GameState s) {
  switch (s) {
    case GameState::Start:
      return "Start";
    case GameState::SelectLevel:
      return "SelectLevel";
    case GameState::GamePlaying:
      return "GamePlaying";
    case GameState::GamePause:
      return "GamePause";
    case GameState::GameOver:
      return "GameOver";
  }
  return "?";
}

// Empty entries count neither as placed nor towards the total: five entries with one empty and two
// put in print "foods 2/4".
void PrintState(Driver& d, const Args&) {
  int placed = 0, total = 0;
  for (auto& food : DataMgr::list_create_Foods) {
    if (!food) continue;
    ++total;
    placed += food->isPutIn ? 1 : 0;
  }
  // Every mode other than Dragmode prints as "click". PutInState's text begins with its own space,
  // so none is added after the total.
  d.out() << "level " << engine::ToText(DataMgr::curLevel) << " state " << StateName(DataMgr::gameState)
          << " mode " << (DataMgr::modetype == modeType::Dragmode ? "drag" : "click") << " foods " << placed
          << "/" << total << PutInState() << "\n";
}

// The command takes no arguments, so PrintState ignores its Args.
const bool registered = RegisterCommands({
    {"print-state", "", "prints the level number, game state, mode, placed/total foods, and the placement state",
     0, 0, PrintState},
});

}  // namespace
}  // namespace driver
