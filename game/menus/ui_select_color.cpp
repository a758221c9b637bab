/*
 * Edits two maps of DataMgr::playerData, both keyed by a box's data.index: dic_boxColor holds its
 * colours and dic_boxSprite its list of stickers, the last entry being the one in placement. That
 * sticker's pose lives in its transform until WritePlacingPose copies it into the record, which
 * has to happen before the next sticker starts or the record is saved. finishIndex tells BtnFinish
 * which of the two stages is running. TurnScreen wraps the camera moves in a fade, and its closing
 * run ends in CloseUI.
 */
#include "game/menus/ui_select_color.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween.h"
#include "game/core/data_mgr.h"
#include "game/core/screen_buttons.h"
#include "game/core/screen_objects.h"
#include "game/core/ui_manager.h"
#include "game/core/ui_name.h"
#include "game/puzzle/box_view/box_change_color.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/box_config.h"

ENGINE_REGISTER_COMPONENT(UISelectColor);

namespace {

AAA ToAAA(const engine::Vector3& v) {
  return {v.x, v.y, v.z};
}

// The colour slot colour(i + 1) of a box model.
double ColourSlot(const Class_BoxConfig& box, int i) {
  // The table row has thirteen separate fields, gathered here so that a button position can pick
  // one. The index is not checked; GetClass_BoxColorConfig has already limited it to 0 to 12.
  const double slots[] = {box.color1,  box.color2,  box.color3, box.color4, box.color5,
                          box.color6,  box.color7,  box.color8, box.color9, box.color10,
                          box.color11, box.color12, box.color13};
  return slots[i];
}

}  // namespace

// Looks up in two steps: the button picks a slot of the box model, and the slot's value is the key
// of the colour option. Button 2 reads color3, for example. An index out of range, an unknown box
// or a slot value without an option row gives nullopt.
std::optional<Class_BoxColorConfig> UISelectColor::GetClass_BoxColorConfig(int index, double boxId) {
  if (index < 0 || index >= kColorButtons) return std::nullopt;
  const Class_BoxConfig* box = BoxConfig::list.Find(boxId);
  if (!box) return std::nullopt;
  const Class_BoxColorConfig* option = BoxColorConfig::list.Find(ColourSlot(*box, index));
  if (!option) return std::nullopt;
  return *option;
}

void UISelectColor::Collect(engine::Transform* strip, std::vector<engine::Ref<engine::Button>>& buttons,
                            std::vector<engine::Ref<engine::Transform>>& markers) {
  buttons.clear();
  markers.clear();
  if (!strip) return;
  // Both lists get an entry for each child, even when its button or marker is missing. Skipping
  // one would shift the later positions, which the click handlers use as colour and sticker
  // numbers.
  for (engine::Transform* child : strip->children()) {
    buttons.emplace_back(child->gameObject().GetComponent<engine::Button>());
    markers.emplace_back(child->Find("imgSelect"));
  }
}

void UISelectColor::Start() {
  Collect(ScrollViewContent1.get(), list_btnColor, list_colorImgSelect);
  Collect(ScrollViewContent2.get(), list_btnSprite, list_spriteImgSelect);
  using screen_buttons::OnClick;
  for (size_t i = 0; i < list_btnColor.size(); ++i) {
    const int index = static_cast<int>(i);
    OnClick(list_btnColor[i], this, [index](UISelectColor& s) { s.BtnColorClick(index); });
    screen_objects::Show(list_colorImgSelect[i], false);
  }
  const auto& unlocked = DataMgr::playerData.list_SignInUnlockSprite;
  for (size_t i = 0; i < list_btnSprite.size(); ++i) {
    if (list_btnSprite[i]) {
      const int index = static_cast<int>(i);
      OnClick(list_btnSprite[i], this, [index](UISelectColor& s) { s.BtnSpriteClick(index); });
      // Buttons 7, 8 and 9 are the sign-in's stickers.
      const double number = static_cast<double>(i);
      const bool signIn = i >= 7 && i <= 9;
      // If the record lists 7 and 9, buttons 7 and 9 show and 8 hides. Hidden buttons keep their
      // place in the list, so the sticker numbers of the others do not move.
      const bool shown = !signIn || std::find(unlocked.begin(), unlocked.end(), number) != unlocked.end();
      screen_objects::Show(list_btnSprite[i], shown);
    }
    screen_objects::Show(list_spriteImgSelect[i], false);
  }
  screen_objects::Show(ScrollView1, true);
  screen_objects::Show(ScrollView2, false);
  screen_objects::Show(Center, false);
  OnClick(btnReturn, this, &UISelectColor::BtnReturn);
  OnClick(btnFinish, this, &UISelectColor::BtnFinish);
  StartTurnScreen();
}

ObjItems* UISelectColor::TopBox() const {
  UIGame* game = UIGame::Current();
  return game && game->curTopBox ? game->curTopBox.get() : nullptr;
}

BoxChangeColor* UISelectColor::TopDecoration() const {
  ObjItems* box = TopBox();
  return box && box->boxChangeColor ? box->boxChangeColor.get() : nullptr;
}

// Gives each box the option its own model has for this button, so one click can mean different
// colours on different boxes. A box without an option keeps its entry, and boxes with the same
// data.index share one. The record is filled for all boxes before any is recoloured, and is not
// saved until BtnFinish.
void UISelectColor::BtnColorClick(int index) {
  auto& colours = DataMgr::playerData.dic_boxColor;
  for (const auto& box : DataMgr::list_create_Box) {
    if (!box) continue;
    const auto option = GetClass_BoxColorConfig(index, box->data.index);
    if (!option) continue;
    colours[box->data.index] = {{option->topColor, option->bodyColor}};
  }
  ActiveColorImgSelect(index);
  // Boxes without a decoration component keep their look.
  for (const auto& box : DataMgr::list_create_Box)
    if (box && box->boxChangeColor) box->boxChangeColor->SetColor(box->data);
}

void UISelectColor::WritePlacingPose() {
  BoxChangeColor* decoration = TopDecoration();
  ObjItems* box = TopBox();
  // A decoration implies a top box, since TopDecoration gets it from TopBox, so box needs no check
  // of its own.
  if (!decoration || !decoration->curSelectSpriteItem) return;
  auto it = DataMgr::playerData.dic_boxSprite.find(box->data.index);
  if (it == DataMgr::playerData.dic_boxSprite.end() || it->second.empty()) return;
  const engine::Transform& sticker = decoration->curSelectSpriteItem->transform();
  // The sticker in placement is the last entry because CreateNewSpriteItem appends it; the earlier
  // ones stay as they were placed.
  it->second.back() = {decoration->curSelectSpriteItemIndex, ToAAA(sticker.localPosition()),
                       ToAAA(sticker.localScale())};
}

// Starts a sticker at the pose GetspriteItem supplies; without that pose nothing is recorded. The
// [] on the map creates the box's list for its first sticker. spriteIndex is 1-based, one more
// than the button's position.
void UISelectColor::CreateNewSpriteItem(int spriteIndex) {
  BoxChangeColor* decoration = TopDecoration();
  const engine::Transform* pose = decoration ? decoration->GetspriteItem() : nullptr;
  if (!pose) return;
  ObjItems* box = TopBox();
  DataMgr::playerData.dic_boxSprite[box->data.index].push_back(
      {spriteIndex, ToAAA(pose->localPosition()), ToAAA(pose->localScale())});
  decoration->curSelectSpriteItemIndex = spriteIndex;
  decoration->SetSprite(box->data, false);
  if (Center && !Center->gameObject().activeSelf()) screen_objects::Show(Center, true);
}

// Takes the last entry out of the record and destroys its object together, so the two stay
// matched. Without a sticker in placement it changes nothing.
void UISelectColor::DeleteSpriteItem() {
  BoxChangeColor* decoration = TopDecoration();
  if (!decoration || !decoration->curSelectSpriteItem) return;
  auto& stickers = DataMgr::playerData.dic_boxSprite;
  auto it = stickers.find(TopBox()->data.index);
  if (it == stickers.end() || it->second.empty()) return;
  it->second.pop_back();
  engine::Destroy(&decoration->curSelectSpriteItem->gameObject());
  // With this cleared, WritePlacingPose returns early instead of writing over the sticker placed
  // before this one.
  decoration->curSelectSpriteItem = nullptr;
}

// A click has three outcomes. If the current sticker has been moved, its pose is kept and another
// is added. If not, a different button replaces it, and the same button removes it. With sprite 5
// from button 4 still unmoved, button 6 swaps it for sprite 7, and button 4 takes it away.
void UISelectColor::BtnSpriteClick(int index) {
  BoxChangeColor* decoration = TopDecoration();
  if (!decoration) return;
  if (decoration->isMoveCurSelectSpriteItem) {
    WritePlacingPose();
    ActiveSpriteImgSelect(index);
    CreateNewSpriteItem(index + 1);
  } else if (decoration->curSelectSpriteItemIndex != index + 1) {
    ActiveSpriteImgSelect(index);
    DeleteSpriteItem();
    CreateNewSpriteItem(index + 1);
  } else {
    // No marker has position -1, so all of them hide. The -1 stored below equals no button's
    // number either, so the next click on this button creates the sticker again.
    ActiveSpriteImgSelect(-1);
    DeleteSpriteItem();
    decoration->curSelectSpriteItemIndex = -1;
  }
}

void UISelectColor::BtnFinish() {
  if (finishIndex == 0) {
    DataMgr::SavePlayerData();
    // A top box without the decoration component, or without a lid to stick on, has no
    // sticker stage: the editor closes as after the stickers.
    BoxChangeColor* decoration = TopDecoration();
    if (!decoration || !decoration->GetspriteItem()) {
      OverTurnScreen();
      return;
    }
    finishIndex = 1;
    screen_objects::Show(ScrollView1, false);
    screen_objects::Show(ScrollView2, true);
    return;
  }
  // The last drag exists only in the sticker's transform, so it has to be copied before the save
  // or it would be lost.
  WritePlacingPose();
  DataMgr::SavePlayerData();
  OverTurnScreen();
}

void UISelectColor::CloseUI() {
  UIManager* screens = UIManager::Instance();
  screens->OpenUI(UIName::UIStart, nullptr, false);
  screens->DestroyUI(UIName::UISelectColor);
}

void UISelectColor::ActiveColorImgSelect(int index) {
  for (size_t i = 0; i < list_colorImgSelect.size(); ++i)
    screen_objects::Show(list_colorImgSelect[i], static_cast<int>(i) == index);
}

void UISelectColor::ActiveSpriteImgSelect(int index) {
  for (size_t i = 0; i < list_spriteImgSelect.size(); ++i)
    screen_objects::Show(list_spriteImgSelect[i], static_cast<int>(i) == index);
}

void UISelectColor::StartTurnScreen() {
  screen_objects::Show(content, false);
  StartSequence("TurnScreen", TurnScreen(true));
}

void UISelectColor::OverTurnScreen() {
  screen_objects::Show(content, false);
  StartSequence("TurnScreen", TurnScreen(false));
}

// Fades to the mask in 1 s, moves the camera, waits 0.1 s and fades back in 1 s, about 2.1 s in
// all. Each wait matches its fade, so the camera jumps while the mask is opaque. Both callers hide
// content first, and only the opening run shows it again. Without a mask the timing stays the
// same.
engine::Sequence UISelectColor::TurnScreen(bool opening) {
  if (mask) engine::Tweens::DOFade(*mask, 1, 1).SetEase(engine::Ease::Linear);
  co_await engine::Wait(1);
  opening ? EditorCamera() : InitCamera();
  co_await engine::Wait(0.1f);
  if (mask) engine::Tweens::DOFade(*mask, 0, 1).SetEase(engine::Ease::Linear);
  co_await engine::Wait(1);
  if (opening)
    screen_objects::Show(content, true);
  else
    CloseUI();
}

void UISelectColor::EditorCamera() {
  // Without a current game the camera step is skipped, and TurnScreen still runs to its end.
  if (UIGame* game = UIGame::Current())
    game->ShowCameraPose(game->gamecamera_target_pos, game->gamecamera_target_euler);
}

void UISelectColor::InitCamera() {
  if (UIGame* game = UIGame::Current()) game->CameraInit();
}
