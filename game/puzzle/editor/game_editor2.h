#pragma once
// The level editor's component. In the editing state the palette makes boxes and foods and the
// delete switch removes them; in the play state the level is read again from its file and
// played with the real put-in panel, and the editor's own win check shows a toast. The level's
// objects live in DataMgr's put-in working state, as in play.
//
// Split by concern: game_editor2.cpp (lifetime, controls, states, test-play, win check),
// game_editor2_level_file.cpp (reading and saving the level file), game_editor2_palette.cpp
// (placing, layout and deleting).
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/sequence/behaviour.h"
#include "game/puzzle/editor/editor_level_files.h"
#include "game/puzzle/levels/puzzle_types.h"
#include "game/puzzle/play/level_host.h"

namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine
class PutInModeDragPanel;
class DeletePanel;
class ObjItems;

class GameEditor2 : public engine::Behaviour, public LevelHost {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  inline static Ref<GameEditor2> Instance;

  Ref<engine::Transform> gameArea;
  Ref<engine::Transform> boxPoint;
  Ref<engine::Transform> foodslider;
  Ref<engine::Transform> foodTray;
  Ref<engine::Transform> greenTips;
  Ref<engine::Transform> ObjCreate;  // the palette panel
  Ref<engine::Button> btnbox, btnobjitem;
  Ref<engine::GameObject> boxobjs;
  Ref<engine::Transform> boxContent;
  Ref<engine::GameObject> itemobjs;
  Ref<engine::Transform> itemContent;
  Ref<engine::Image> btnBox_image, btnitem_image;
  int isSelectType = 0;  // 0 boxes, 1 items
  Ref<engine::Button> btnSave;
  Ref<engine::InputField> txtLevel;
  Ref<engine::Button> btnLevelLeft, btnLevelRight;
  int level = 1;
  Ref<engine::Button> btnEditor, btnPlay;
  Ref<engine::Image> btnEditor_image, btnPlay_image;
  int isSelectEditor = 0;  // 0 editing, 1 play
  Ref<PutInModeDragPanel> putInModeDragPanel;
  Ref<DeletePanel> deletePanel;
  Ref<engine::Button> btnClick, btnDrag;
  Ref<engine::Image> btnClick_image, btnDrag_image;
  Ref<engine::Button> btnDelete;
  Ref<engine::Image> btnDelete_image;
  Ref<engine::Button> btnReycleBox;
  Ref<engine::Button> btnReycleCreate;
  engine::Vector3 foodsliderInitPos{0, 0, 0};
  std::vector<Ref<engine::Button>> list_box_Btn, list_item_Btn;
  std::vector<Ref<ObjItems>> list_box_Objs, list_item_Objs;
  Ref<engine::Transform> GameCamera;
  engine::Vector3 gamecamera_init_pos{-7.6f, 19.25f, -1.15f};
  engine::Vector3 gamecamera_target_pos{-7.6f, 13.99f, 2.64f};
  engine::Vector3 gamecamera_init_euler{60, 0, 0};
  engine::Vector3 gamecamera_target_euler{60, 0, 0};
  int itemindex = 0;
  int dishindex = 0;
  bool switchlevel = false;
  bool isDelete = false;

  ENGINE_FIELDS(GameEditor2, gameArea, boxPoint, foodslider, foodTray, greenTips, ObjCreate, btnbox,
                btnobjitem, boxobjs, boxContent, itemobjs, itemContent, btnBox_image, btnitem_image, btnSave,
                txtLevel, btnLevelLeft, btnLevelRight, level, btnEditor, btnPlay, btnEditor_image,
                btnPlay_image, putInModeDragPanel, deletePanel, btnClick, btnDrag, btnClick_image,
                btnDrag_image, btnDelete, btnDelete_image, btnReycleBox, btnReycleCreate, list_box_Btn,
                list_item_Btn, list_box_Objs, list_item_Objs, GameCamera, gamecamera_init_pos,
                gamecamera_target_pos, gamecamera_init_euler, gamecamera_target_euler)

  static constexpr const char* kWinToast = "通关，打开通关界面";
  static constexpr const char* kOtherModeToast =
      "这个关卡有数据但是非本模式，请删掉对应的关卡文件后再运行配置！";
  static constexpr const char* kBadFileToast = editor_files::kBadFileToast;
  static constexpr const char* kSaveInPlayToast = "在游玩过程中不能保存";
  static constexpr const char* kAskReplaceToast = editor_files::kAskReplaceToast;
  // A level the game could not finish or show: the checker's reasons follow.
  static constexpr const char* kCheckFailedToast = "这个关卡通不过关卡检查，再按一次保存仍会写入：";
  static constexpr const char* kSavedToast = "保存成功：";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  // Authoring: the palette lists from the children of the two contents.
  void OnValidate();

  // Controls.
  void BtnBox();
  void BtnObjItem();
  void BtnEditor();
  void BtnPlay();
  void BtnClick();
  void BtnDrag();
  void BtnLevelLeft();
  void BtnLevelRight();
  void TxtLevelChange(const std::string& text);
  void BtnReycleBox();
  void BtnReycleCreate();
  void CameraMove();

  // Test-play.
  void ActiveDragModeTips();
  void CheckGameOver() override;

  // The level file.
  void Read(int level);
  void Save();
  void CleanLevelEditor();
  void CheckBoxItem();
  void CheckItem();
  // The text Save would write for the scene as it stands (after CheckBoxItem and CheckItem).
  std::string BuildLevelText();

  // Placing and deleting.
  void BoxCreate(int i);
  void ItemCreate(int i);
  void RandomChangeItemPos(engine::Transform& food);
  void AutoChangeItemPos();
  void BtnDelete();
  void DeleteObj(ObjItems* objItems);

  // LevelHost.
  engine::Transform* SliderAnchor() override { return foodslider.get(); }
  engine::Transform* BoxAnchor() override { return boxPoint.get(); }
  engine::Transform* HintParent() override { return greenTips.get(); }
  engine::Transform* LevelArea() override { return gameArea.get(); }
  bool IsEditing() const override { return isSelectEditor == 0; }
  void ShowRecycleButton(bool shown) override;

  // Every toast the editor showed, oldest first (the designer's messages, for scripts and tests).
  const std::vector<std::string>& toasts() const { return toasts_; }

 private:
  void WireButtons();
  // The palette tab shown: boxes, or items.
  void ShowTab(bool items);
  // Editing (0) or play (1): the switch images, the palette, and the level read again.
  void EnterState(int state);
  // Between click and drag levels while editing, when the editor is on `from`.
  void SwitchMode(modeType from, modeType to);
  void Toast(const std::string& text);
  void SetActive(const Ref<engine::Transform>& t, bool active);
  void ShowModeSwitches();
  // The level field shows `level`, the level Save writes.
  void ShowLevelNumber();
  void SliderHome();
  void LayOutReadLevel();
  void CloseUpDishes();
  engine::Transform* ModeParent() const;
  std::vector<std::string> toasts_;
  // Save asks before it writes over a level file that the last read refused or could not
  // read: the first Save after such a read only warns, the next one writes.
  bool readRefused_ = false;
  bool replaceWarned_ = false;
  // The level as the designer opened it (by the level field or at start; the state and mode
  // switches read it again but do not open it anew): its number and its file's text then,
  // which the first Save that changes the file keeps as the ".bak".
  struct Opening {
    int level = 0;
    std::optional<std::string> text;  // none: there was no file
    bool backedUp = false;
  };
  std::optional<Opening> opening_;
  // The text that the last Save refused with the checker's reasons: saved as it is next time.
  std::optional<std::string> checkWarned_;
  void NoteOpening(int levelNumber, const std::optional<std::string>& text);
  // Whether Save may write `text`: false after a warning (a file it could not read, the checker's
  // reasons), which the next Save of the same scene passes.
  bool MayWrite(const std::string& text);
};
