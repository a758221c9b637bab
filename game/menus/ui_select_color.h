#pragma once
// The box decoration editor, in two stages: a colour scheme applied at once to every box of
// the level, then lid stickers on the top box, moved and scaled with the drag panel. Both
// write the player record's decoration maps; Finish saves, Return leaves without saving.
#include <optional>
#include <vector>

#include "engine/sequence/sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/core/ui_base.h"
#include "game/tables/box_color_config.h"

class BoxChangeColor;
class ObjItems;

class UISelectColor : public UIBase {
 public:
  static constexpr int kColorButtons = 13;

  engine::Ref<engine::Image> mask;
  engine::Ref<engine::Transform> Center;
  engine::Ref<engine::Transform> content;
  engine::Ref<engine::Button> btnReturn, btnFinish;
  engine::Ref<engine::Transform> ScrollView1, ScrollView2, ScrollViewContent1, ScrollViewContent2;
  std::vector<engine::Ref<engine::Button>> list_btnColor, list_btnSprite;
  std::vector<engine::Ref<engine::Transform>> list_colorImgSelect, list_spriteImgSelect;
  int finishIndex = 0;
  ENGINE_FIELDS_WITH_BASE(UISelectColor, UIBase, mask, Center, content, btnReturn, btnFinish, ScrollView1,
                          ScrollView2, ScrollViewContent1, ScrollViewContent2)

  void OnAwake() override {}
  void OnEnableUI() override {}
  void OnDestoryUI() override {}
  void Start() override;

  void BtnColorClick(int index);
  void BtnSpriteClick(int index);
  void BtnFinish();
  void BtnReturn() { CloseUI(); }
  void CloseUI();
  void CreateNewSpriteItem(int spriteIndex);
  void DeleteSpriteItem();
  void ActiveColorImgSelect(int index);
  void ActiveSpriteImgSelect(int index);
  void StartTurnScreen();
  void OverTurnScreen();
  void EditorCamera();
  void InitCamera();

  // The colour option of colour button `index` (0 to 12) for the box model `boxId`.
  static std::optional<Class_BoxColorConfig> GetClass_BoxColorConfig(int index, double boxId);

 private:
  engine::Sequence TurnScreen(bool opening);
  // The top box's decoration, when the top box has one.
  BoxChangeColor* TopDecoration() const;
  ObjItems* TopBox() const;
  void WritePlacingPose();
  static void Collect(engine::Transform* strip, std::vector<engine::Ref<engine::Button>>& buttons,
                      std::vector<engine::Ref<engine::Transform>>& markers);
};
