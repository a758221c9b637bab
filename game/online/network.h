#pragma once
// The backend client's start-up verdict. Once per run, right after the first scene has loaded,
// the client reports the app's start and receives a verdict (GameInitState): whether an update
// is wanted, and whether interstitial advertisements are off for this run. The SDK start-up
// asks for it with GetGameInitState once the SDK has answered.
//
// The report itself is not sent yet: GameInit delivers a default verdict on the next frames,
// through the main-thread callback queue.
#include <functional>
#include <optional>
#include <string>

class Network {
 public:
  struct GameInitState {
    bool options1 = false;  // interstitial advertisements off for this run
    bool needUpdate = false;
    std::string storeid;
    int updatelevel = 0;
  };
  using GameInitCallback = std::function<void(const GameInitState&)>;

  // The one client of the process.
  static Network instance;

  std::optional<GameInitState> gameInitState;  // none until the verdict arrives
  GameInitCallback gameInitCallback;           // the one waiting callback
  bool needUpdate = false;
  std::string storeid;
  int updatelevel = 0;

  // Run once after the first scene has loaded: sends the start-up report.
  static void onAfterSceneLoad();
  void GameInit();

  // Main thread. Calls `callback` with the verdict at once when it is known; otherwise keeps it
  // (replacing a callback kept before) until the verdict arrives. The verdict is never none, and
  // a callback runs at most once.
  void GetGameInitState(GameInitCallback callback);

  // The verdict has arrived: keep it, copy its update members, and call the waiting callback
  // (which then leaves the slot: it runs at most once).
  void ReceiveGameInitState(const GameInitState& state);

  // Forgets the verdict and the waiting callback (tests).
  void ResetGameInit();
};

namespace QuarnelFW {
using ::Network;
}
