/*
 * Checks how ObjItems turns a level record into a scene object, on prefabs and on one object
 * assembled by hand. Most tests write to the item's data first and then call ResetInit, InitData
 * or OnValidate, because those calls read the record. State is usually set to a wrong value
 * beforehand, so that a call which did nothing would fail the test. The DataMgr mode flags are
 * static and outlive a test, so the fixture sets them again before each one.
 */
#include "game/puzzle/play/obj_items.h"

#include <gtest/gtest.h>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/models/model_kit.h"
#include "game/puzzle/play/check_point_manager.h"

namespace {

class ObjItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterModelKit();
    DataMgr::modetype = modeType::clickmode;
    DataMgr::isEditorLevel = false;
  }
  ObjItems* Make(const std::string& path) {
    return engine::Resources::LoadPrefab(path)->Instantiate()->GetComponent<ObjItems>();
  }
  // GoogleTest builds a new fixture for each test and constructs this member before SetUp runs, so
  // the models are registered and the prefabs loaded while an engine exists.
  engine::Engine engine;
};

TEST_F(ObjItemsTest, ResetInitAppliesTheRecordAndBuildsTheGridOnce) {
  ObjItems* box = Make("Prefabs/Model/Box/LB2_BodyOutside_2");
  box->gameObject().SetActive(false);
  box->data.locpos = {1, 2, 3};
  box->data.scale = {2, 2, 2};
  box->data.anglepos = {0, 90, 0};
  box->ResetInit(0);
  EXPECT_TRUE(box->gameObject().activeSelf());
  EXPECT_EQ(box->transform().localPosition(), engine::Vector3(1, 2, 3));
  EXPECT_EQ(box->transform().localScale(), engine::Vector3(2, 2, 2));
  EXPECT_NEAR(box->transform().eulerAngles().y, 90, 1e-3);
  EXPECT_TRUE(box->isInitPointData);
  EXPECT_EQ(box->checkPointManager->dic_midPoint_Hor.size(), 4u);
  // Emptying the map makes a rebuild visible: if the second ResetInit built the grid again, the
  // map would hold entries once more.
  box->checkPointManager->dic_midPoint_Hor.clear();
  box->ResetInit(0);
  EXPECT_TRUE(box->checkPointManager->dic_midPoint_Hor.empty());  // built once only
}

TEST_F(ObjItemsTest, DishesGoOnTheDishLayerAndOthersOnDefault) {
  ObjItems* dish = Make("Prefabs/Model/Dish/Plate_1");
  dish->gameObject().SetLayer(0);
  dish->ResetInit(0);
  EXPECT_EQ(dish->gameObject().layer(), engine::LayerMask::NameToLayer("Dish"));
  ObjItems* food = Make("Prefabs/Model/Food/Hotdog");
  food->gameObject().SetLayer(5);
  food->ResetInit(0);
  EXPECT_EQ(food->gameObject().layer(), 0);
}

TEST_F(ObjItemsTest, ATargetGlowsGreenInEverySlot) {
  ObjItems* target = Make("Prefabs/Model/Food/Hotdog");
  target->data.type = itemType::dragModeTips;
  target->ResetInit(0);
  auto green = engine::Resources::Load<engine::Material>(ObjItems::kGreenTipsMaterial);
  // Without this check an empty material list would let the loop below pass without comparing
  // anything.
  ASSERT_FALSE(target->meshRenderer->materials.empty());
  for (auto& slot : target->meshRenderer->materials) EXPECT_EQ(slot, green);
  auto* animator = target->meshRenderer->gameObject().GetComponent<engine::Animator>();
  ASSERT_TRUE(animator);
  EXPECT_TRUE(animator->runtimeAnimatorController);

  // In the level editor's editing state a target keeps its own look.
  DataMgr::isEditorLevel = true;
  // A fresh instance is needed, since the first target already has green in its slots.
  ObjItems* edited = Make("Prefabs/Model/Food/Hotdog");
  edited->data.type = itemType::dragModeTips;
  edited->ResetInit(0);
  EXPECT_NE(edited->meshRenderer->materials.front(), green);
  DataMgr::isEditorLevel = false;
}

TEST_F(ObjItemsTest, InitDataPutsAFoodBack) {
  ObjItems* food = Make("Prefabs/Model/Food/Donut");
  food->data.locpos = {0.5f, 0, 0};
  food->isPutIn = true;
  food->list_curPutInCheck.push_back(nullptr);
  food->transform().SetLocalPosition({9, 9, 9});
  food->InitData();
  EXPECT_FALSE(food->isPutIn);
  EXPECT_TRUE(food->list_curPutInCheck.empty());
  EXPECT_EQ(food->transform().localPosition(), engine::Vector3(0.5f, 0, 0));
}

TEST_F(ObjItemsTest, AModelWithoutBindingsTakesThemFromItself) {
  auto* box = engine::GameObject::Create("box");
  auto* first = engine::GameObject::Create("Body", &box->transform());
  auto* renderer = first->AddComponent<engine::MeshRenderer>();
  auto* putIn = engine::GameObject::Create("putInParent", &box->transform());
  auto* grid = box->AddComponent<CheckPointManager>();
  // Added last: no init call follows, so the renderer, the putInParent child and the grid must
  // already exist when the bindings are looked up.
  auto* item = box->AddComponent<ObjItems>();
  EXPECT_EQ(item->meshRenderer.get(), renderer);
  EXPECT_EQ(item->putInParent.get(), putIn);
  EXPECT_EQ(item->checkPointManager.get(), grid);
  EXPECT_FALSE(item->collider);
}

TEST_F(ObjItemsTest, AuthoringTakesTheIdFromTheName) {
  // The digits give 12: the leading zero is dropped and the text after the number is ignored.
  auto* item = engine::GameObject::Create("Food_012 copy")->AddComponent<ObjItems>();
  item->OnValidate();
  EXPECT_EQ(item->data.index, 0);  // only when asked
  item->isChangeDataIndex = true;
  item->OnValidate();
  EXPECT_EQ(item->data.index, 12);
}

}  // namespace
