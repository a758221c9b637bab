#pragma once
// The first-generation level editor, kept beside GameEditor2 and reached only through a scene
// that holds it: boxes and foods only, every object at the origin of one parent, and its own
// older record layout of four fields (type, model id, scale, permanence). It keeps its files
// in a folder of its own (RetiredEditor in the data folder), never over the current levels.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"
#include "engine/sequence/behaviour.h"
#include "game/puzzle/levels/items_data.h"

namespace engine {
class Button;
class Image;
class InputField;
}  // namespace engine
class UITips;
class ObjItems;

class GameEditor : public engine::Behaviour {
 public:
  template <class T>
  using Ref = engine::Ref<T>;

  Ref<UITips> uiTips;
  Ref<engine::Transform> game;
  Ref<engine::Transform> ObjCreate;
  Ref<engine::Button> btnbox, btnobjitem;
  Ref<engine::GameObject> boxitems;
  Ref<engine::Transform> boxContent;
  Ref<engine::GameObject> objitems;
  Ref<engine::Transform> objitemsContent;
  Ref<engine::Image> btnBox_image, btnObjitem_image;
  Ref<engine::Button> btnSave;
  Ref<engine::Button> btnDelete;
  Ref<engine::Image> imgDelete;
  Ref<engine::Button> btnNormal;
  Ref<engine::Image> imgNormal;
  Ref<engine::Button> btnFinish;
  Ref<engine::Image> imgFinish;
  inline static int isSelectNormal = 0;
  bool isHadLevelData = false;
  Ref<engine::InputField> txtLevel;
  Ref<engine::Button> btnLevelLeft, btnLevelRight;
  int level = 1;
  std::vector<Ref<engine::Button>> list_box_Btn, list_objItem_Btn;
  std::vector<Ref<ObjItems>> list_box_ObjItems, list_objItem_ObjItems;
  int isSelectType = 0;
  inline static bool editor_isDelete = false;

  ENGINE_FIELDS(GameEditor, uiTips, game, ObjCreate, btnbox, btnobjitem, boxitems, boxContent, objitems,
                objitemsContent, btnBox_image, btnObjitem_image, btnSave, btnDelete, imgDelete, btnNormal,
                imgNormal, btnFinish, imgFinish, txtLevel, btnLevelLeft, btnLevelRight, level, list_box_Btn,
                list_objItem_Btn, list_box_ObjItems, list_objItem_ObjItems)

  void Awake() override;
  void Start() override;
  void OnValidate();

  void BtnBox();
  void BtnObjItem();
  void BoxCreate(int i);
  void ObjItemCreate(int i);
  void Read(int level);
  void Save();
  void ShowTips(const std::string& tips, float staryTime);
  void Delete();
  void BtnNormal();
  void BtnFinish();
  void BtnLevelLeft();
  void BtnLevelRight();
  void TxtLevelChange(const std::string& text);

  // The older layout: "type,index,x|y|z,permanent" records joined by "$\n".
  static std::string WriteOldRecords(const std::vector<ItemsData>& records);
  // Reads four-field records (scale at 2, permanence at 3) and the seven-field records of the
  // first layout (scale at 5, permanence at 6); nullopt names no fault, it is a refusal.
  static std::optional<std::vector<ItemsData>> ReadOldRecords(const std::string& text);
  // "<data folder>/RetiredEditor/Level<n>.txt".
  static std::string LevelFilePath(int level);

 private:
  ObjItems* Copy(const Ref<ObjItems>& sample);
  // The palette tab shown: boxes, or items.
  void ShowTab(bool items);
  // 0 normal, 1 finish, with the chosen switch green.
  void ChooseNormal(int choice);
  // As in the current editor: Save asks once before it writes over a level file that the last
  // read could not use.
  bool readRefused_ = false;
  bool replaceWarned_ = false;
};
