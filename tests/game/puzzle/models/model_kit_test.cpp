/*
 * Builds the box, food, dish and table models and compares them with the config tables and the
 * model catalogue. The fixture holds an engine and registers the model kit, after which Make loads
 * a prefab by path and returns a new instance. The first tests walk the tables and look at
 * components, layers, cell grids and sizes, so a new table row is covered without a change here.
 * Later ones measure geometry and colour directly: shared meshes, contrast with the cell, plate
 * outlines, contact shadows and the step count of round parts. The table's wood is tested outside
 * the fixture with an engine of its own.
 */
#include "game/puzzle/models/model_kit.h"
#include "game/puzzle/models/model_kit_box.h"
#include "game/puzzle/models/model_kit_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <set>

#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/box_view/box_change_color.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/models/model_catalog.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/dish_items.h"
#include "game/puzzle/play/grid_grouping.h"
#include "game/puzzle/play/obj_items.h"
#include "game/tables/box_config.h"
#include "game/tables/dish_config.h"
#include "game/tables/food_config.h"
#include "game/tables/next_unlock_config.h"

using engine::GameObject;

namespace {

class ModelKitTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterModelKit(); }
  // The mode is a static of DataMgr and outlives the fixture, so it is put back for whichever test
  // runs next.
  void TearDown() override { DataMgr::modetype = modeType::clickmode; }
  GameObject* Make(const std::string& path) {
    auto prefab = engine::Resources::LoadPrefab(path);
    // ASSERT_TRUE cannot be used in a function that returns a value, so a missing prefab is
    // recorded as a failure and the caller gets null.
    EXPECT_TRUE(prefab) << path;
    return prefab ? prefab->Instantiate() : nullptr;
  }
  // As a member the engine exists before SetUp registers the kit and lives until after TearDown.
  engine::Engine engine;
};

TEST_F(ModelKitTest, EveryBoxHasTheFullObjectTree) {
  const int cellLayer = engine::LayerMask::NameToLayer("CheckPoint");
  // The number is pinned as well as the name: a layer that moved to another slot would fail here,
  // before any box is built.
  ASSERT_EQ(cellLayer, 9);
  for (const Class_BoxConfig& row : BoxConfig::list) {
    SCOPED_TRACE(row.PrefabsName);
    GameObject* box = Make("Prefabs/Model/Box/" + row.PrefabsName);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->layer(), 0);
    auto* item = box->GetComponent<ObjItems>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data.index, row.ID);
    EXPECT_EQ(item->kind(), itemType::box);
    EXPECT_TRUE(item->collider && item->checkPointManager && item->boxItemAni && item->meshRenderer &&
                item->putInParent);
    EXPECT_GE(box->GetComponents<engine::BoxCollider>().size(), 5u);  // floor and four walls
    for (const char* child :
         {"putInParent", "dragPointParent", "Permanent", "Top/Lid/Buckle", "Other", "GuideTips"})
      EXPECT_TRUE(box->transform().Find(child)) << child;

    // The catalogue entry gives the expected grid, walls, lid type and clasp count, so the built
    // tree is compared with its source rather than with constants.
    const BoxModel* model = FindBoxModel(row.PrefabsName);
    ASSERT_TRUE(model);
    auto& grid = *item->checkPointManager;
    ASSERT_EQ(grid.list_allSmallPoint.size(), static_cast<size_t>(model->rows() * model->cols()));
    for (size_t k = 0; k < grid.list_allSmallPoint.size(); ++k) {
      CheckPoint& cell = *grid.list_allSmallPoint[k];
      EXPECT_EQ(cell.gameObject().layer(), cellLayer);
      EXPECT_TRUE(cell.gameObject().GetComponent<engine::BoxCollider>());
      // A cell's smallIndex has to equal its place in the list, so that either one can be used to
      // find the cell.
      EXPECT_EQ(cell.smallIndex, static_cast<int>(k));
      // The walls are looked up by the cell's own row and column, so the check does not depend on
      // the order in which the list runs through the grid.
      EXPECT_EQ(cell.checkPointBaffleType, model->WallsAt(cell.row, cell.col));
    }
    EXPECT_EQ(grid.dragPointParent.get(), &box->transform().Find("dragPointParent")->gameObject());

    auto& view = *item->boxItemAni;
    EXPECT_EQ(view.boxTopAniType, model->lid);
    ASSERT_EQ(view.list_Top.size(), 1u);
    EXPECT_EQ(view.Buckle->transform().childCount(), model->claspGroups);
    EXPECT_EQ(view.Top_Init_Rotate, engine::Vector3(0, 180, 0));

    // A color1 of -1 marks a box that cannot be decorated. Such a box must have no boxChangeColor
    // at all, which is why the members are read only inside the branch.
    const bool decoratable = row.color1 != -1;
    EXPECT_EQ(static_cast<bool>(item->boxChangeColor), decoratable);
    if (decoratable) {
      auto& deco = *item->boxChangeColor;
      EXPECT_EQ(deco.bodyMeshRenderer->materials.size(), 2u);
      EXPECT_EQ(deco.TopMeshRenderer->materials.size(), 2u);
      EXPECT_TRUE(deco.spriteParent && deco.spriteItem);
      EXPECT_FALSE(deco.spriteItem->gameObject().activeSelf());
    }
    // Removed at once and not at the end of a frame, so the next row's box does not share the
    // scene with this one.
    engine::DestroyImmediate(box);
  }
}

// The cells are grouped twice: by the manager on the built box and by GroupGridCells from the
// catalogue's walls. The numbers of horizontal, vertical and big groups must agree; which cells
// each group holds is not compared.
TEST_F(ModelKitTest, PlayGroupsEachBoxAsTheCheckerDoes) {
  DataMgr::modetype = modeType::clickmode;
  for (const BoxModel& model : BoxModels()) {
    GameObject* box = Make("Prefabs/Model/Box/" + model.name);
    auto& grid = *box->GetComponent<CheckPointManager>();
    // The three dictionaries counted below are read only after this call, and the mode is set
    // before it.
    grid.InitPointData();
    std::vector<GridCell> cells;
    // Each cell is described by its row, its column and the directions its walls leave open, which
    // is all the grouping function receives.
    for (int c = 0; c < model.cols(); ++c)
      for (int r = 0; r < model.rows(); ++r)
        cells.push_back({r, c, baffle::OpenDirections(model.WallsAt(r, c))});
    GridGroups groups = GroupGridCells(cells);
    EXPECT_EQ(grid.dic_midPoint_Hor.size(), groups.hor.size()) << model.name;
    EXPECT_EQ(grid.dic_midPoint_Ver.size(), groups.ver.size()) << model.name;
    EXPECT_EQ(grid.dic_bigPoint.size(), groups.big.size()) << model.name;
    engine::DestroyImmediate(box);
  }
}

TEST_F(ModelKitTest, ARayFromAboveFindsTheCellUnderIt) {
  GameObject* box = Make("Prefabs/Model/Box/LB3_Box_Body");
  auto& cells = box->GetComponent<CheckPointManager>()->list_allSmallPoint;
  // Index 5 needs a box with at least six cells.
  CheckPoint& target = *cells[5];
  engine::Vector3 above = target.transform().position() + engine::Vector3(0, 5, 0);
  // The ray starts 5 units above the cell and may meet other colliders of the box on its way down,
  // so all hits are collected and the layer picks out the cell.
  auto hits = engine::Physics::RaycastAll({above, {0, -1, 0}});
  CheckPoint* found = nullptr;
  for (auto& hit : hits)
    if (hit.collider->gameObject().layer() == engine::LayerMask::NameToLayer("CheckPoint"))
      found = hit.collider->gameObject().GetComponent<CheckPoint>();
  EXPECT_EQ(found, &target);
}

// The band shows with the lid and stays while the box is open: it must hide no cell, so all of
// it lies outside the walls and no higher than their top.
TEST_F(ModelKitTest, EveryBoxBandLiesOutsideItsCellsAndBelowTheWallTop) {
  for (const Class_BoxConfig& row : BoxConfig::list) {
    SCOPED_TRACE(row.PrefabsName);
    GameObject* box = Make("Prefabs/Model/Box/" + row.PrefabsName);
    ASSERT_TRUE(box);
    engine::Transform* band = box->transform().Find("Other/Band");
    ASSERT_TRUE(band);
    // Starts empty and takes the first cell's bounds as they are; growing from a default box could
    // pull in space that no cell fills.
    std::optional<engine::Bounds> cells;
    for (auto& cell : box->GetComponent<CheckPointManager>()->list_allSmallPoint) {
      const engine::Bounds b = cell->gameObject().GetComponent<engine::BoxCollider>()->bounds();
      if (cells)
        cells->Encapsulate(b);
      else
        cells = b;
    }
    ASSERT_TRUE(cells);
    const float wallTop = box->GetComponent<ObjItems>()->meshRenderer->bounds().max().y;
    const auto* mesh = band->gameObject().GetComponent<engine::MeshFilter>()->mesh.get();
    ASSERT_TRUE(mesh && !mesh->vertices.empty());
    // Mesh vertices are in the band's own space, while the collider and renderer bounds are in
    // world space, so each vertex is moved before it is compared.
    const engine::Matrix4 toWorld = band->localToWorldMatrix();
    for (const engine::Vector3& v : mesh->vertices) {
      const engine::Vector3 p(toWorld * engine::Vector4(v, 1));
      // Being past one side is enough, and touching it counts. With cells from -1 to 1 on both
      // axes, a vertex at x 1, z 0 is outside and one at x 0.9, z 0 is not.
      const bool outside =
          p.x <= cells->min().x || p.x >= cells->max().x || p.z <= cells->min().z || p.z >= cells->max().z;
      ASSERT_TRUE(outside) << "a band vertex stands over the cells at " << p.x << ", " << p.z;
      // The small allowance takes up rounding from the matrix, so a band level with the wall top
      // still passes.
      ASSERT_LE(p.y, wallTop + 1e-4f);
    }
  }
}

TEST_F(ModelKitTest, EveryFoodCarriesItsIdAndFitsItsFootprint) {
  for (const Class_FoodConfig& row : FoodConfig::list) {
    SCOPED_TRACE(row.PrefabsName);
    GameObject* food = Make("Prefabs/Model/Food/" + row.PrefabsName);
    ASSERT_TRUE(food);
    auto* item = food->GetComponent<ObjItems>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->data.index, row.ID);
    EXPECT_EQ(item->kind(), itemType::food);
    ASSERT_TRUE(item->collider && item->meshRenderer);
    const FoodModel* model = FindFoodModel(static_cast<int>(row.ID));
    ASSERT_TRUE(model);
    // The size alone would not show a mismatch between the two descriptions of a food: the shape
    // in the catalogue and the putInType on the built item must go together.
    EXPECT_TRUE(FootprintFits(model->footprint, item->data.putInType, 0));
    // The food fits the cells it is made for (one cell is 1 x 1).
    engine::Vector3 size = item->collider->bounds().size();
    // A Long food may take 2 x 1 cells and a Square one 2 x 2; other footprints must stay within
    // one cell. These are upper limits, so a smaller collider passes.
    const float wide =
        model->footprint == Footprint::Long || model->footprint == Footprint::Square ? 2.0f : 1.0f;
    const float deep = model->footprint == Footprint::Square ? 2.0f : 1.0f;
    EXPECT_LE(size.x, wide);
    EXPECT_LE(size.z, deep);
    engine::DestroyImmediate(food);
  }
}

TEST_F(ModelKitTest, EveryDishAndTheSmallModelsExist) {
  for (const Class_DishConfig& row : DishConfig::list) {
    GameObject* dish = Make("Prefabs/Model/Dish/" + row.PrefabsName);
    ASSERT_TRUE(dish);
    EXPECT_EQ(dish->layer(), engine::LayerMask::NameToLayer("Dish"));
    // A dish carries two components: DishItems, and the ObjItems that boxes and foods have as
    // well, which holds its id and kind.
    EXPECT_TRUE(dish->GetComponent<DishItems>());
    EXPECT_EQ(dish->GetComponent<ObjItems>()->data.index, row.ID);
    EXPECT_EQ(dish->GetComponent<ObjItems>()->kind(), itemType::dish);
  }
  GameObject* sphere = Make(CheckPointManager::kGreenTipsPath);
  ASSERT_TRUE(sphere->GetComponent<engine::Animator>());
  EXPECT_TRUE(sphere->GetComponent<engine::Animator>()->runtimeAnimatorController);
  EXPECT_TRUE(Make(model_kit::kGrabMarkerPath));
}

// Foods and dishes of one model draw one mesh, and so do their shadows; another model has its
// own.
TEST_F(ModelKitTest, InstancesOfAModelShareItsMeshes) {
  // Collects mesh addresses, not contents, so two equal copies of a mesh would still count as
  // different.
  auto meshes = [](GameObject* object) {
    std::vector<const engine::Mesh*> out;
    for (auto* renderer : object->GetComponentsInChildren<engine::MeshRenderer>())
      out.push_back(renderer->mesh());
    return out;
  };
  // The paths of the first two models of a table.
  auto firstTwo = [](const std::string& folder, const auto& table) {
    // Reads the first two rows, so each table passed in needs at least two.
    return std::pair{folder + table.begin()->PrefabsName, folder + std::next(table.begin())->PrefabsName};
  };
  for (const auto& [path, other] :
       {firstTwo(model_kit::kFoodPath, FoodConfig::list), firstTwo(model_kit::kDishPath, DishConfig::list)}) {
    SCOPED_TRACE(path);
    GameObject* first = Make(path);
    GameObject* second = Make(path);
    // All three objects stay alive until the addresses are compared; otherwise a freed mesh's
    // address could be reused and look like sharing.
    GameObject* third = Make(other);
    ASSERT_TRUE(first && second && third);
    const auto a = meshes(first), b = meshes(second), c = meshes(third);
    ASSERT_EQ(a.size(), 2u) << "the model and its shadow";
    EXPECT_EQ(a, b);
    ASSERT_EQ(c.size(), 2u);
    // Only the first mesh has to differ between models. Nothing is asked of their shadows, which
    // may or may not be shared.
    EXPECT_NE(a[0], c[0]);
  }
}

// On its cell a food is seen from above against the cell's mat over the box's pale floor: the
// part of it that covers most of the cell must stand out from them by its colour.
TEST_F(ModelKitTest, EveryFoodStandsOutFromItsCellByColour) {
  // The colour behind a food is the pad blended over the floor by the pad's alpha: at an alpha of
  // 0.25 it would be a quarter pad and three quarters floor.
  const engine::Color floor = model_kit::NamedMaterial("LB8_1")->color, pad = model_kit::kCellPad;
  const engine::Vector3 cell =
      engine::Vector3(pad.r, pad.g, pad.b) * pad.a + engine::Vector3(floor.r, floor.g, floor.b) * (1 - pad.a);
  for (const FoodModel& food : FoodModels()) {
    // The part with the largest x by z extent stands for the food as seen from above; on a tie the
    // earlier part is kept. A part 0.8 by 0.5 counts as 0.4 and beats a taller one of 0.5 by 0.5.
    const ModelPart* face = nullptr;
    for (const ModelPart& part : food.parts)
      if (!face || part.size.x * part.size.z > face->size.x * face->size.z) face = &part;
    ASSERT_TRUE(face) << food.name;
    // This is the straight distance between the two colours in RGB. A difference of 0.09 in all
    // three channels gives about 0.156 and just passes.
    const float apart = glm::distance(engine::Vector3(face->color.r, face->color.g, face->color.b), cell);
    EXPECT_GE(apart, 0.15f) << food.name << " (" << food.id << ") melts into its cell";
  }
}

// A banana lies as a crescent: its parts bend away from the line between its ends, so that it
// does not read as a breadstick.
TEST_F(ModelKitTest, BananasAreCurved) {
  for (int id : {1, 2}) {
    const FoodModel* banana = FindFoodModel(id);
    ASSERT_TRUE(banana);
    float lo = 1e9f, hi = -1e9f;
    for (const ModelPart& part : banana->parts) {
      // Only the capsules count, so a part of another shape set off to one side cannot make a
      // straight banana look bent.
      if (part.shape != ModelPart::Capsule) continue;
      lo = std::min(lo, part.position.z);
      hi = std::max(hi, part.position.z);
    }
    // The spread is taken over the capsules' centres; capsules in a row along x would give 0. A
    // model without capsules leaves the start values in place and fails too, as the difference is
    // then hugely negative.
    EXPECT_GE(hi - lo, 0.25f) << banana->name << " is straight";
  }
}

// A plate is big on screen: its outline takes many steps round, and the normals at its outer
// edge point straight out from it (smooth shading), so that it reads round, not faceted.
TEST_F(ModelKitTest, EveryPlateIsRoundWithManyStepsAndSmoothNormals) {
  for (const DishModel& model : DishModels()) {
    if (model.kind != DishModel::Plate) continue;
    SCOPED_TRACE(model.name);
    GameObject* dish = Make("Prefabs/Model/Dish/" + model.name);
    ASSERT_TRUE(dish);
    const engine::Mesh& mesh = *dish->GetComponent<engine::MeshFilter>()->mesh;
    // The half axes of the outline, which is an ellipse when width and depth differ.
    const float a = model.width / 2, b = model.depth / 2;
    // A set, so vertices above one another at the same angle count as one step.
    std::set<int> steps;  // tenths of a degree round the plate, at its outer edge
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      const engine::Vector3& v = mesh.vertices[i];
      // The sum is 1 on the ellipse and falls towards the middle. As it is made of squares, 0.995
      // keeps what lies beyond about 99.75 percent of the radius.
      if (v.x * v.x / (a * a) + v.z * v.z / (b * b) < 0.995f) continue;
      steps.insert(static_cast<int>(std::lround(glm::degrees(std::atan2(v.z, v.x)) * 10)));
      // The outward direction is the gradient of the ellipse equation, not the line from the
      // centre. With half axes 2 and 1, the point (1.41, 0.71) has the outward direction (0.45,
      // 0.89), although it lies in the direction (0.89, 0.45).
      const engine::Vector2 out = glm::normalize(engine::Vector2(v.x / (a * a), v.z / (b * b)));
      const engine::Vector3& n = mesh.normals[i];
      const engine::Vector2 flat(n.x, n.z);
      // A normal pointing almost straight up has no usable sideways direction, so this has to hold
      // before flat is normalized below.
      ASSERT_GT(glm::length(flat), 0.2f) << "the outer edge faces outwards";
      EXPECT_GT(glm::dot(glm::normalize(flat), out), std::cos(glm::radians(2.0f)))
          << "the normal at " << v.x << ", " << v.z << " leans away from the outline";
    }
    // Evenly spread, 48 steps are 7.5 degrees apart.
    EXPECT_GE(steps.size(), 48u);
  }
}

// The soft shadow is a round blob spread over 1.5 times the model's footprint: its mesh faces
// up (a face turned away is culled and the shadow vanishes), reaches the whole circle where the
// blob darkens out from the part the model hides, maps the blob's square onto the footprint,
// and leaves out the clear corners and the hidden middle.
TEST_F(ModelKitTest, AContactShadowCoversItsBlobsRingAndNotTheCornersOrTheHiddenMiddle) {
  // Each value is the part of the blob's reach that the model covers; 0 means that nothing is
  // hidden and the mesh must reach the centre.
  for (float hidden : {0.0f, 0.45f, 0.62f}) {
    SCOPED_TRACE(testing::Message() << "hidden " << hidden);
    GameObject* model = GameObject::Create("Model");
    const float width = 2, depth = 1;
    GameObject* shadow = model_kit::AddContactShadow(*model, width, depth, 0.4f, hidden);
    ASSERT_TRUE(shadow);
    const engine::Mesh& mesh = *shadow->GetComponent<engine::MeshFilter>()->mesh;
    // Half of 1.5 times the size: a width of 2 gives 1.5 and a depth of 1 gives 0.75.
    const float a = width * 0.75f, b = depth * 0.75f;  // the blob's half sizes
    auto flat = [&](uint32_t i) { return engine::Vector2(mesh.vertices[i].x, mesh.vertices[i].z); };
    auto cross = [](engine::Vector2 u, engine::Vector2 v) { return u.x * v.y - u.y * v.x; };
    float area = 0;
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
      const engine::Vector3 &p = mesh.vertices[mesh.triangles[t]], &q = mesh.vertices[mesh.triangles[t + 1]],
                            &r = mesh.vertices[mesh.triangles[t + 2]];
      // With this winding a positive y means that the triangle faces up. Zero fails as well, so
      // triangles without area are not accepted.
      ASSERT_GT(glm::cross(q - p, r - p).y, 0) << "triangle " << t / 3 << " faces down";
      area += glm::length(glm::cross(q - p, r - p)) / 2;
    }
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
      // The centre maps to 0.5 and the blob's edges to 0 and 1: x of 1.5 gives 0.5 + 1.5 / 3 = 1.
      EXPECT_NEAR(mesh.uv[i].x, 0.5f + mesh.vertices[i].x / (2 * a), 1e-5f);
      EXPECT_NEAR(mesh.uv[i].y, 0.5f + mesh.vertices[i].z / (2 * b), 1e-5f);
    }
    auto covered = [&](float reach, float angle) {  // reach: a part of the blob's
      const engine::Vector2 at(reach * a * std::cos(angle), reach * b * std::sin(angle));
      for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const engine::Vector2 p = flat(mesh.triangles[t]), q = flat(mesh.triangles[t + 1]),
                              r = flat(mesh.triangles[t + 2]);
        // Each value tells on which side of an edge the point lies, and equal signs mean inside.
        // Both signs are accepted because dropping y turns the winding of upward faces round; zero
        // is accepted so that points on a shared edge count as covered.
        const float s0 = cross(q - p, at - p), s1 = cross(r - q, at - q), s2 = cross(p - r, at - r);
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
      }
      return false;
    };
    for (int step = 0; step < 360; ++step) {
      const float angle = glm::radians(static_cast<float>(step));
      // Tests just inside the outer edge, just outside the hidden part and halfway between. For
      // 0.45 the reaches are 0.999, 0.452 and 0.725; for 0 the inner one becomes 0.003, which
      // stays off the exact centre.
      for (float reach : {0.999f, std::max(hidden, 0.001f) + 0.002f, (1 + hidden) / 2}) {
        EXPECT_TRUE(covered(reach, angle))
            << "the blob at " << reach << " of its reach, " << step << " degrees, is cut off";
      }
      if (hidden > 0) {
        // The probe sits at nine tenths of the hidden reach, so a mesh edge slightly inside the
        // hidden outline is tolerated.
        EXPECT_FALSE(covered(hidden * 0.9f, angle)) << "the hidden middle is drawn";
      }
    }
    // The area of the ellipse minus its hidden part. With nothing hidden it is about 3.53, so the
    // limit is about 3.71, while the full 3 by 1.5 rectangle would measure 4.5.
    const float ring = std::numbers::pi_v<float> * a * b * (1 - hidden * hidden);
    EXPECT_LT(area, 1.05f * ring) << "the square's clear corners are drawn";
  }
}

// Round parts take fewer steps the smaller they are, yet every one keeps its full size: the
// colliders, footprints and shadows fitted to the meshes' bounds do not move.
TEST_F(ModelKitTest, RoundPartsKeepTheirSizeWithFewerStepsWhenSmall) {
  using Shape = ModelPart::Shape;
  // The capsules are longest along x, z and y in turn, so each direction a capsule can lie in is
  // measured.
  const std::vector<std::pair<Shape, engine::Vector3>> parts = {
      {Shape::Sphere, {0.3f, 0.3f, 0.3f}},     {Shape::Sphere, {1.4f, 0.5f, 1.4f}},
      {Shape::Sphere, {0.05f, 0.05f, 0.05f}},  {Shape::Cylinder, {0.5f, 0.1f, 0.5f}},
      {Shape::Cylinder, {1.2f, 0.12f, 1.1f}},  {Shape::Capsule, {1.0f, 0.22f, 0.22f}},
      {Shape::Capsule, {0.26f, 0.26f, 1.02f}}, {Shape::Capsule, {0.3f, 0.9f, 0.35f}},
  };
  for (const auto& [shape, size] : parts) {
    SCOPED_TRACE(testing::Message() << "shape " << shape << ", size " << size.x << " " << size.y << " "
                                    << size.z);
    const auto mesh = model_kit::PartMesh(shape, size);
    const engine::Vector3 measured = mesh->bounds().size();
    for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(measured[axis], size[axis], 1e-4f) << "axis " << axis;
  }
  const auto small = model_kit::PartMesh(Shape::Sphere, {0.3f, 0.3f, 0.3f});
  const auto big = model_kit::PartMesh(Shape::Sphere, {1.4f, 1.4f, 1.4f});
  // The step count must really drop with size: the small sphere has to use less than half the
  // triangles of the big one.
  EXPECT_LT(small->triangles.size(), big->triangles.size() / 2);
  EXPECT_LE(big->triangles.size(), model_kit::PartMesh(Shape::Sphere, {9, 9, 9})->triangles.size());
}

TEST_F(ModelKitTest, MaterialsStickersAndUnlockSpritesLoad) {
  for (const char* name : {"LB1", "LB2", "LB3", "LB3_1", "LB4", "LB4_1", "LB5", "LB8", "LB8_1", "LB9", "LB10",
                           "LB11", "LB12", "greenTips"})
    EXPECT_TRUE(engine::Resources::Load<engine::Material>(std::string(model_kit::kMaterialPath) + name))
        << name;
  auto pulse = engine::Resources::Load<engine::AnimatorController>(ObjItems::kGreenTipsAnimator);
  ASSERT_TRUE(pulse);
  // Has to hold before the first state is read on the next line.
  ASSERT_FALSE(pulse->states.empty());
  EXPECT_GT(pulse->states[0].emissionPulse.a, 0);
  for (int i = 1; i <= 12; ++i)
    EXPECT_TRUE(engine::Resources::Load<engine::Sprite>("Image/DiyTop/" + std::to_string(i))) << i;
  for (const Class_NextUnlockConfig& row : NextUnlockConfig::list) {
    // Only rows marked active need a sprite that loads; the others may name one that does not
    // exist.
    if (row.isactive == 1) {
      EXPECT_TRUE(engine::Resources::Load<engine::Sprite>("Image/UnlockSprite/" + row.spritename))
          << row.spritename;
    }
  }
}

}  // namespace

// The table's wood is tiled across the table: it must repeat, and its left and right edges must
// meet without a seam (every row's grain the same on both sides, up to the fine noise).
TEST(TableWoodTest, TilesWithoutASeam) {
  // This test is outside the fixture, so it makes its own engine before building the table.
  engine::Engine engine;
  engine::GameObject* table = model_kit::BuildTable(nullptr);
  auto* renderer = table->GetComponentInChildren<engine::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_FALSE(renderer->materials.empty());
  const auto& material = renderer->materials.front();
  ASSERT_TRUE(material->texture);
  engine::Texture& wood = *material->texture;
  EXPECT_TRUE(wood.repeat);
  // A scale above 1 means that the picture repeats across the table, which is why its left and
  // right edges meet.
  EXPECT_GT(material->textureScale.x, 1);
  wood.Decode();
  // After decoding there must be four bytes per pixel, as the row offsets below assume.
  ASSERT_EQ(wood.rgba.size(), static_cast<size_t>(wood.width) * wood.height * 4);
  int worst = 0;
  for (int y = 0; y < wood.height; ++y) {
    const uint8_t* first = &wood.rgba[static_cast<size_t>(y) * wood.width * 4];
    const uint8_t* last = first + (wood.width - 1) * 4;
    // Compares red, green and blue of the first and last pixel of the row and leaves alpha out.
    // The bytes widen to int before the subtraction, so 120 against 126 gives 6 and does not wrap.
    for (int c = 0; c < 3; ++c) worst = std::max(worst, std::abs(first[c] - last[c]));
  }
  EXPECT_LE(worst, 8) << "the tiles' meeting edge differs by " << worst << " levels";
}
