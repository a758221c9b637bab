// What the palette makes and where, and the delete switch.
#include <algorithm>
#include <set>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/editor/delete_panel.h"
#include "game/puzzle/editor/dish_layout.h"
#include "game/puzzle/editor/game_editor2.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/level_object_factory.h"
#include "game/puzzle/play/obj_items.h"
#include "game/tables/box_config.h"
#include "game/tables/dish_config.h"
#include "game/tables/food_config.h"

namespace {

using engine::Transform;
using engine::Vector3;

// A palette button whose model is missing is a broken palette: the press stops here.
ObjItems* MakeModel(const std::string& path, Transform* parent) {
  if (ObjItems* item = MakeLevelObject(path, parent)) return item;
  throw std::runtime_error("level object model \"" + path + "\" does not exist");
}

// A negative result for a name would not be a usable layer, so it is raised to layer 0.
int Layer(const char* name) {
  return std::max(0, engine::LayerMask::NameToLayer(name));
}

// Boxes 25 and 26 are one family and stack on each other.
bool StacksOn(int current, int added) {
  const bool family = (current == 25 || current == 26) && (added == 25 || added == 26);
  return family || current == added;
}

// Gives null for an index outside the list or an empty slot, which makes the button press do
// nothing. The pointer leads into the sample's own record, so it is valid only while the sample
// lives.
const ItemsData* Sample(const std::vector<engine::Ref<ObjItems>>& samples, int i) {
  if (i < 0 || i >= static_cast<int>(samples.size()) || !samples[i]) return nullptr;
  return &samples[i]->data;
}

// The generated models carry only their kind and model id; the palette's sample holds the rest of
// what a designer authored for the button (scale, slot shape, height, clasp group).
void TakeSampleRecord(ObjItems& made, const ItemsData& sample) {
  // The whole record is overwritten, so the model's own kind is put aside first and restored
  // after. The mode comes from the editor, not from the sample.
  const itemType kind = made.data.type;
  made.data = sample;
  made.data.type = kind;
  made.data.modeTpye = DataMgr::modetype;
}

}  // namespace

// Adds a box to the stack, or starts a new stack when the new box does not fit the present one.
// Play mode and the delete switch both block it.
void GameEditor2::BoxCreate(int i) {
  if (isSelectEditor == 1 || isDelete || !boxPoint) return;
  const ItemsData* sample = Sample(list_box_Objs, i);
  if (!sample) return;
  const int added = sample->index;
  auto& boxes = DataMgr::list_create_Box;
  if (!boxPoint->children().empty() && !boxes.empty() && boxes.front()) {
    // Only the first box is compared, which is enough because each box was admitted by the same
    // rule. Box 26 joins a stack begun with 25, while box 3 clears that stack.
    if (!StacksOn(boxes.front()->data.index, added)) {
      for (Transform* child : boxPoint->children()) engine::DestroyImmediate(&child->gameObject());
      boxes.clear();
    }
  }
  ObjItems* box = MakeModel("Prefabs/Model/Box/" + BoxConfig::list.Get(added).PrefabsName, boxPoint.get());
  TakeSampleRecord(*box, *sample);
  Transform& t = box->transform();
  t.SetLocalScale(box->data.scale);
  // Counted before the new box joins the list, so the first box is not raised. With a scale.y of
  // 2, the third box has n = 2 and goes up by 2 * 2 * 0.5 = 2.
  const float n = static_cast<float>(boxes.size());
  t.SetLocalPosition(t.localPosition() + Vector3(0, box->data.scale.y * n * 0.5f, 0));
  box->gameObject().SetLayer(Layer("Default"));
  box->SetEnabled(true);
  boxes.push_back(box);
  const float z = boxes.size() >= 2 ? 1.0f : 0.0f;
  // Runs over the whole stack because the second box changes the depth of the first: a single box
  // sits at z 0, two or more all sit at z 1. Heights are kept.
  for (auto& ref : boxes)
    if (ref) ref->transform().SetLocalPosition({0, ref->transform().localPosition().y, z});
}

// Puts one food of the chosen kind on that kind's dish, making the dish if there is none.
// itemindex is set first because both placement methods read it to find the foods and the dish.
void GameEditor2::ItemCreate(int i) {
  if (isSelectEditor == 1 || isDelete) return;
  const ItemsData* sample = Sample(list_item_Objs, i);
  if (!sample) return;
  itemindex = sample->index;
  dishindex = sample->dishindex;
  const bool drag = DataMgr::modetype == modeType::Dragmode;
  Transform* holder = ModeParent();
  if (!holder) return;
  auto& dishes = DataMgr::dic_create_dish;
  // The count test comes first, since indexing the map would add an empty entry. The second half
  // catches a kind whose dish is gone.
  if (!dishes.count(itemindex) || !dishes[itemindex]) {
    // Taken before the new dish is entered, so with two kinds on the holder the third dish lands
    // at x = 1.5 * 2 = 3.
    const float k = static_cast<float>(dishes.size());
    ObjItems* dish = MakeModel("Prefabs/Model/Dish/" + DishConfig::list.Get(dishindex).PrefabsName, holder);
    dish->transform().SetLocalPosition({1.5f * k, 0, 0});
    dish->data.modeTpye = DataMgr::modetype;
    dish->data.type = itemType::dish;
    dish->gameObject().SetLayer(Layer("Default"));
    DataMgr::list_create_Dish.push_back(dish);
    auto* dishItems = dish->gameObject().GetComponent<DishItems>();
    if (!dishItems) dishItems = dish->gameObject().AddComponent<DishItems>();
    dishes[itemindex] = dishItems;
    if (!drag) DataMgr::rightmostDish_x_Click = 0;
    for (auto& d : DataMgr::list_create_Dish)
      if (d)
        DataMgr::rightmostDish_x_Click =
            std::max(DataMgr::rightmostDish_x_Click, d->transform().localPosition().x);
  }
  DishItems* dish = dishes[itemindex].get();
  dish->gameObject().SetLayer(Layer("Dish"));
  ObjItems* food =
      MakeModel("Prefabs/Model/Food/" + FoodConfig::list.Get(itemindex).PrefabsName, &dish->transform());
  TakeSampleRecord(*food, *sample);
  Transform& t = food->transform();
  // A starting place only: the placement at the end sets the local position again, and this one
  // remains just where that step passes the food over.
  t.SetLocalPosition({0, 0, 0});
  if (!drag) t.SetPosition(t.position() + Vector3(0, food->data.scale.y * 0.5f + 0.5f, 0));
  t.SetLocalScale(food->data.scale);
  food->gameObject().SetLayer(Layer("Default"));
  food->SetEnabled(true);
  const ::putInType shape = food->data.putInType;
  if (shape == ::putInType::midHor) t.SetLocalEulerAngles({0, 90, 0});
  if (!drag && shape == ::putInType::midVer) t.SetLocalEulerAngles({0, 0, 0});
  DataMgr::list_create_Foods.push_back(food);
  // Must come before the placement below, which takes the number of foods and the first food from
  // this list.
  DataMgr::dic_create_Foods[itemindex].push_back(food);
  // Random placement moves only the new food. The automatic one lays out the whole dish again,
  // because every position depends on the count.
  if (sample->isputinranmode)
    RandomChangeItemPos(t);
  else
    AutoChangeItemPos();
}

// The x and z bounds keep the food's edges within the dish, using the first food of the kind for
// the size. A dish 4 wide and a food 1 wide give -1.5 to 1.5. The height is half the new food plus
// half the first one's recorded height.
void GameEditor2::RandomChangeItemPos(engine::Transform& food) {
  auto& foods = DataMgr::dic_create_Foods[itemindex];
  auto dish = DataMgr::dic_create_dish.find(itemindex);
  if (foods.empty() || !foods.front() || dish == DataMgr::dic_create_dish.end() || !dish->second) return;
  const Vector3 dishScale = dish->second->transform().localScale();
  const ObjItems& first = *foods.front();
  const Vector3 firstScale = first.transform().localScale();
  const float x =
      dish_layout::RangeOrMiddle(firstScale.x / 2 - dishScale.x / 2, dishScale.x / 2 - firstScale.x / 2);
  const float z =
      dish_layout::RangeOrMiddle(firstScale.z / 2 - dishScale.z / 2, dishScale.z / 2 - firstScale.z / 2);
  const float h = food.localScale().y * 0.5f + first.data.scale.y * 0.5f;
  food.SetLocalPosition({x, h, z});
}

// Spreads all foods of the current kind over their dish's rows and columns, using the first food's
// height for every one.
void GameEditor2::AutoChangeItemPos() {
  auto foods = DataMgr::dic_create_Foods.find(itemindex);
  auto dish = DataMgr::dic_create_dish.find(itemindex);
  if (foods == DataMgr::dic_create_Foods.end() || foods->second.empty() || !foods->second.front()) return;
  if (dish == DataMgr::dic_create_dish.end() || !dish->second) return;
  const DishItems& grid = *dish->second;
  const Vector3 scale = grid.transform().localScale();
  const float height = foods->second.front()->transform().localScale().y;
  const int count = static_cast<int>(foods->second.size());
  for (int k = 0; k < count; ++k) {
    ObjItems* food = foods->second[k].get();
    Vector3 at;
    // Nulls still count towards count and k, so the other foods keep their slots. A food for which
    // no position is found stays where it is.
    if (!food || !dish_layout::FoodPosition(grid.row, grid.col, count, scale.x, scale.z, height, k, at))
      continue;
    food->transform().SetLocalPosition(at);
  }
}

// The dishes still holding a kind close up in the order they were made, whatever their kinds.
void GameEditor2::CloseUpDishes() {
  std::set<const DishItems*> holding;
  for (auto& [kind, holder] : DataMgr::dic_create_dish)
    if (holder) holding.insert(holder.get());
  // Advances only for dishes that hold a kind: when the first of three at 0, 1.5 and 3 is removed,
  // the other two move to 0 and 1.5.
  float j = 0;
  for (auto& dish : DataMgr::list_create_Dish)
    if (dish && holding.count(dish->gameObject().GetComponent<DishItems>()))
      dish->transform().SetLocalPosition({1.5f * j++, 0, 0});
}

// While the switch is on, BoxCreate and ItemCreate return at once, so nothing can be added during
// deletion.
void GameEditor2::BtnDelete() {
  isDelete = !isDelete;
  if (btnDelete_image)
    btnDelete_image->color = isDelete ? engine::Color{0.35f, 0.8f, 0.35f, 1} : engine::Color::White();
  if (deletePanel) deletePanel->gameObject().SetActive(isDelete);
}

// Removes a food or a box that is on the level lists and ignores other kinds. A dish is not
// deleted directly; it goes with the last food of its kind.
void GameEditor2::DeleteObj(ObjItems* o) {
  if (!o) return;
  if (o->data.type == itemType::food) {
    bool emptied = false;
    auto kind = DataMgr::dic_create_Foods.find(o->data.index);
    if (kind != DataMgr::dic_create_Foods.end()) {
      auto& list = kind->second;
      list.erase(std::remove(list.begin(), list.end(), engine::Ref<ObjItems>(o)), list.end());
      if (list.empty()) {
        // The empty entry is erased so that a kind is in the map only while it has foods; emptied
        // carries the news to the dish step below.
        DataMgr::dic_create_Foods.erase(kind);
        emptied = true;
      }
    }
    auto& all = DataMgr::list_create_Foods;
    auto at = std::find(all.begin(), all.end(), engine::Ref<ObjItems>(o));
    if (at == all.end()) return;  // a fixed food of the box's picture stays
    all.erase(at);
    // Copied first, because o must not be touched once its object is destroyed.
    const int kindId = o->data.index;
    engine::DestroyImmediate(&o->gameObject());
    if (!emptied) return;
    auto dish = DataMgr::dic_create_dish.find(kindId);
    if (dish == DataMgr::dic_create_dish.end()) return;
    if (DishItems* d = dish->second.get()) {
      auto& dishes = DataMgr::list_create_Dish;
      // Fetched and taken off the list while the dish still exists; the map entry goes afterwards,
      // and CloseUpDishes then sees only the dishes that remain.
      engine::Ref<ObjItems> dishItem = d->gameObject().GetComponent<ObjItems>();
      dishes.erase(std::remove(dishes.begin(), dishes.end(), dishItem), dishes.end());
      engine::DestroyImmediate(&d->gameObject());
    }
    DataMgr::dic_create_dish.erase(dish);
    CloseUpDishes();
    return;
  }
  if (o->data.type == itemType::box) {
    auto& boxes = DataMgr::list_create_Box;
    auto at = std::find(boxes.begin(), boxes.end(), engine::Ref<ObjItems>(o));
    if (at == boxes.end()) return;
    boxes.erase(at);
    engine::DestroyImmediate(&o->gameObject());
  }
}
