/*
 * Builds the tail of the print-state line by reading the shared static selection in DataMgr,
 * without changing it. The selected box serves twice: for its place in the list of boxes and,
 * through its transform, as the key to its undo steps. The running sequences come from asking the
 * current drag panel and game screen about fixed names.
 */
#include "app/driver/put_in_state.h"

#include "engine/sequence/sequence.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"

namespace driver {
namespace {

// The index plus one, so the first entry gives "1". An item that is not in the list gives "none",
// just as no selection does.
std::string PlaceIn(const DataMgr::LevelObjects& list, const ObjItems* item) {
  if (!item) return "none";
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == item) return std::to_string(i + 1);
  return "none";
}

std::string RunningSequences() {
  std::string names;
  auto add = [&](const engine::Component* owner, const char* name) {
    // The owner is null while its panel or screen does not exist; its sequences then count as not
    // running.
    if (owner && engine::IsSequenceRunning(*owner, name))
      names += (names.empty() ? "" : ",") + std::string(name);
  };
  const PutInModeDragPanel* panel = PutInModeDragPanel::Current();
  add(panel, PutInModeDragPanel::kLiftSequence);
  add(panel, PutInModeDragPanel::kRecycleSequence);
  const UIGame* game = UIGame::Current();
  add(game, "PlayStart");
  add(game, "PlayGameOverAni");
  return names.empty() ? "none" : names;
}

}  // namespace

std::string PutInState() {
  const ObjItems* box = DataMgr::curSeleteBox_Click.get();
  size_t undo = 0;
  if (box) {
    // Uses find because operator[] would add an entry for a box that has none.
    auto it = DataMgr::dic_putinSequence.find(engine::Ref<engine::Transform>(&box->transform()));
    if (it != DataMgr::dic_putinSequence.end()) undo = it->second.size();
  }
  return " box " + PlaceIn(DataMgr::list_create_Box, box) + " dish " +
         PlaceIn(DataMgr::list_create_Dish, DataMgr::curSeleteDish_Click.get()) + " kind " +
         std::to_string(DataMgr::curSeleteDish_Item_Index) + " step " +
         std::to_string(DataMgr::DragModePutInSequenceIndex) + " undo " + std::to_string(undo) +
         " sequences " + RunningSequences();
}

}  // namespace driver
