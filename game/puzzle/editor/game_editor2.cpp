/*
 * Drives the level editor's controls, its editing and play states, its click and drag modes, and
 * the win check of a test-play. A control first changes the shared value it stands for (level,
 * isSelectEditor or DataMgr::modetype), then updates the images and panels, and ends in Read for
 * the current level. That order matters, because the steps that follow take their state from those
 * values. Awake registers the editor as the level host and OnDestroy withdraws it, while
 * CheckGameOver works on the object lists in DataMgr.
 */
#include "game/puzzle/editor/game_editor2.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/editor/delete_panel.h"
#include "game/puzzle/editor/editor_controls.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/play_camera.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/puzzle_services.h"

ENGINE_REGISTER_COMPONENT(GameEditor2);

namespace {

const engine::Color kGreen{0.35f, 0.8f, 0.35f, 1};
const engine::Color kWhite = engine::Color::White();

void Tint(const engine::Ref<engine::Image>& image, bool green) {
  if (image) image->color = green ? kGreen : kWhite;
}

}  // namespace

void GameEditor2::Awake() {
  Instance = this;
  DataMgr::isEditorLevel = true;
  LevelHost::SetEditor(this);
}

// Instance and the host are cleared only while they still point here, so a newer editor that
// registered before this one was destroyed keeps its place.
void GameEditor2::OnDestroy() {
  if (Instance.get() == this) Instance = nullptr;
  if (LevelHost::Current() == this) LevelHost::SetEditor(nullptr);
  DataMgr::isEditorLevel = false;
}

void GameEditor2::OnValidate() {
  CollectPalette(boxContent, list_box_Btn, list_box_Objs);
  CollectPalette(itemContent, list_item_Btn, list_item_Objs);
}

void GameEditor2::Start() {
  // The editor starts on a click-mode level, whatever a previous scene left behind.
  DataMgr::modetype = modeType::clickmode;
  ShowTab(false);
  Tint(btnEditor_image, true);
  Tint(btnPlay_image, false);
  Tint(btnClick_image, true);
  Tint(btnDrag_image, false);

  if (txtLevel) txtLevel->SetTextWithoutNotify(engine::ToText(level));
  WireButtons();
  Tint(btnDelete_image, false);
  isDelete = false;
  if (btnReycleBox) btnReycleBox->gameObject().SetActive(false);
  isSelectEditor = 0;
  SetActive(ObjCreate, true);
  if (putInModeDragPanel) putInModeDragPanel->gameObject().SetActive(true);
  if (deletePanel) deletePanel->gameObject().SetActive(false);
  SetActive(foodTray, false);
  // Taken before the first Read and before a control can call SliderHome, which puts the slider
  // back to this position; taken later, it could record a place the slider had been moved to.
  if (foodslider) foodsliderInitPos = foodslider->localPosition();
  // Saves cut short by a kill leave their temporaries beside the level files; this run has
  // saved nothing yet.
  editor_files::RemoveStaleTemporaries(editor_files::LevelFolder());
  Read(1);
  CameraMove();
}

void GameEditor2::WireButtons() {
  Wire(btnbox, [this] { BtnBox(); });
  Wire(btnobjitem, [this] { BtnObjItem(); });
  Wire(btnEditor, [this] { BtnEditor(); });
  Wire(btnPlay, [this] { BtnPlay(); });
  Wire(btnClick, [this] { BtnClick(); });
  Wire(btnDrag, [this] { BtnDrag(); });
  Wire(btnSave, [this] { Save(); });
  Wire(btnLevelLeft, [this] { BtnLevelLeft(); });
  Wire(btnLevelRight, [this] { BtnLevelRight(); });
  if (txtLevel) {
    txtLevel->onValueChanged.AddListener([this](const std::string& text) { TxtLevelChange(text); });
    // What is left in the field when the designer stops typing is the level Save will write.
    txtLevel->onEndEdit.AddListener([this](const std::string&) { ShowLevelNumber(); });
  }
  Wire(btnDelete, [this] { BtnDelete(); });
  Wire(btnReycleBox, [this] { BtnReycleBox(); });
  Wire(btnReycleCreate, [this] { BtnReycleCreate(); });
  // The index is captured by value, so button i goes on creating from sample i after the loop is
  // over.
  for (size_t i = 0; i < list_box_Btn.size(); ++i)
    Wire(list_box_Btn[i], [this, i] { BoxCreate(static_cast<int>(i)); });
  for (size_t i = 0; i < list_item_Btn.size(); ++i)
    Wire(list_item_Btn[i], [this, i] { ItemCreate(static_cast<int>(i)); });
}

void GameEditor2::Toast(const std::string& text) {
  toasts_.push_back(text);
  PuzzleToast(text, 1);
}

void GameEditor2::SetActive(const Ref<engine::Transform>& t, bool active) {
  if (t) t->gameObject().SetActive(active);
}

void GameEditor2::SliderHome() {
  if (foodslider) foodslider->SetLocalPosition(foodsliderInitPos);
}

// Hands over a start and an end pose. With the default values the angles are equal, so the poses
// differ only in position: y from 19.25 to 13.99 and z from -1.15 to 2.64.
void GameEditor2::CameraMove() {
  if (!GameCamera) return;
  play_camera::Glide(*GameCamera, gamecamera_init_pos, gamecamera_init_euler, gamecamera_target_pos,
                     gamecamera_target_euler);
}

void GameEditor2::ShowTab(bool items) {
  isSelectType = items ? 1 : 0;
  Tint(btnBox_image, !items);
  Tint(btnitem_image, items);
  if (boxobjs) boxobjs->SetActive(!items);
  if (itemobjs) itemobjs->SetActive(items);
}

// Tests the other tab's panel: boxes come up only while the items panel is showing, and a missing
// items panel does not block the switch.
void GameEditor2::BtnBox() {
  if (itemobjs && !itemobjs->activeSelf()) return;
  ShowTab(false);
}

void GameEditor2::BtnObjItem() {
  if (boxobjs && !boxobjs->activeSelf()) return;
  ShowTab(true);
}

// The state is set before Read, because IsEditing answers from isSelectEditor and must already
// give the new state while the level is rebuilt. The put-in panel is switched on for both states;
// only the palette follows the state.
void GameEditor2::EnterState(int state) {
  const bool play = state == 1;
  isSelectEditor = state;
  Tint(btnEditor_image, !play);
  Tint(btnPlay_image, play);
  SetActive(ObjCreate, !play);
  if (putInModeDragPanel) putInModeDragPanel->gameObject().SetActive(true);
  SliderHome();
  if (btnReycleBox) btnReycleBox->gameObject().SetActive(false);
  Read(level);
}

// A press on the state already active is ignored, so it does not read the level again. BtnEditor
// does the same for the other direction.
void GameEditor2::BtnPlay() {
  if (isSelectEditor == 0) EnterState(1);
}

void GameEditor2::BtnEditor() {
  if (isSelectEditor == 1) EnterState(0);
}

// The mode is written first, since ShowModeSwitches takes it from DataMgr and not from an
// argument. The `from` test drops a press on the mode already chosen, and in play neither switch
// works.
void GameEditor2::SwitchMode(modeType from, modeType to) {
  if (isSelectEditor != 0 || DataMgr::modetype != from) return;
  DataMgr::modetype = to;
  ShowModeSwitches();
  SliderHome();
  Read(level);
}

void GameEditor2::BtnClick() {
  SwitchMode(modeType::Dragmode, modeType::clickmode);
}

void GameEditor2::BtnDrag() {
  SwitchMode(modeType::clickmode, modeType::Dragmode);
}

// The tray and the slider take turns: drag levels show the tray, click levels the slider.
void GameEditor2::ShowModeSwitches() {
  const bool drag = DataMgr::modetype == modeType::Dragmode;
  Tint(btnClick_image, !drag);
  Tint(btnDrag_image, drag);
  SetActive(foodTray, drag);
  SetActive(foodslider, !drag);
}

void GameEditor2::BtnLevelLeft() {
  if (level < 2 || !txtLevel) return;
  txtLevel->SetText(engine::ToText(level - 1));
}

// Stops at the limit because a step from 9999 would put "10000" into the field, which
// ParseLevelField refuses.
void GameEditor2::BtnLevelRight() {
  if (!txtLevel || level >= editor_files::kMaxLevel) return;
  txtLevel->SetText(engine::ToText(level + 1));
}

void GameEditor2::TxtLevelChange(const std::string& text) {
  std::optional<int> parsed = text.empty() ? std::nullopt : editor_files::ParseLevelField(text);
  if (!parsed) {
    // An empty or refused number does not stay in the field: it shows the level still being
    // edited (at once, or when the designer ends the edit, so that a half-typed "-" can still
    // become "-3").
    if (txtLevel && !txtLevel->isFocused()) ShowLevelNumber();
    return;
  }
  // `level` is set before the field is corrected, as ShowLevelNumber writes from it: "0" gives
  // level 1, and the field then shows "1".
  level = *parsed;
  ShowLevelNumber();
  switchlevel = true;
  Read(level);
}

// Writes without notifying, so a correction made inside TxtLevelChange does not start that method,
// and with it Read, a second time.
void GameEditor2::ShowLevelNumber() {
  if (txtLevel && txtLevel->text() != engine::ToText(level))
    txtLevel->SetTextWithoutNotify(engine::ToText(level));
}

void GameEditor2::BtnReycleBox() {
  if (putInModeDragPanel) putInModeDragPanel->ReycleBoxAni();
}

void GameEditor2::BtnReycleCreate() {
  if (ObjCreate) ObjCreate->gameObject().SetActive(!ObjCreate->gameObject().activeSelf());
}

void GameEditor2::ShowRecycleButton(bool shown) {
  if (btnReycleBox) btnReycleBox->gameObject().SetActive(shown);
}

// While editing, all put-in targets are shown. In play a target shows only if it is unfilled and
// belongs to the current step: at index 2, an unfilled target of sequence 2 appears, and those of
// 1 and 3 are hidden.
void GameEditor2::ActiveDragModeTips() {
  if (ObjItems* box = DataMgr::curSeleteBox_Click.get())
    if (box->checkPointManager) box->checkPointManager->SetPointActive(nullptr);
  for (auto& ref : DataMgr::list_allDragModePutInTips) {
    if (!ref) continue;
    if (isSelectEditor == 0) {
      ref->gameObject().SetActive(true);
      continue;
    }
    ref->gameObject().SetActive(!ref->isPutIn &&
                                ref->data.DragModePutInSequence == DataMgr::DragModePutInSequenceIndex);
  }
}

// A drag level is won when no target in the whole list is left unfilled, a click level when no
// food is. Empty entries are passed over in both.
void GameEditor2::CheckGameOver() {
  if (DataMgr::modetype == modeType::Dragmode) {
    auto group = DataMgr::dic_curDragModePutInSequenceIndexObj.find(DataMgr::DragModePutInSequenceIndex);
    // Starts true, so a step number without a group counts as done: with groups 1 and 3 only,
    // index 2 moves on to 3. The index rises by at most one in a call.
    bool stepDone = true;
    if (group != DataMgr::dic_curDragModePutInSequenceIndexObj.end())
      for (auto& target : group->second)
        if (target && !target->isPutIn) stepDone = false;
    if (stepDone) ++DataMgr::DragModePutInSequenceIndex;
    // Follows the index change, so that the hints shown are those of the step just reached.
    ActiveDragModeTips();
    for (auto& target : DataMgr::list_allDragModePutInTips)
      if (target && !target->isPutIn) return;
    Toast(kWinToast);
    return;
  }
  for (auto& food : DataMgr::list_create_Foods)
    if (food && !food->isPutIn) return;
  Toast(kWinToast);
}
