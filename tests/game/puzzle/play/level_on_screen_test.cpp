// Every shipped level, started in the headless game as the start button starts it and laid out
// by the level controller, shows each of its dishes, foods and targets whole on screen once the
// camera stands at its play pose, on a tall (9:16) and a wide (3:4) screen. In click mode each
// dish is looked at with the food slider scrolled to it, as far as the slider's travel allows.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/levels/level_geometry.h"
#include "game/puzzle/play/level_flow_fixture.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/level_config.h"

namespace {

using engine::Vector3;

// The box that an object's own colliders fill, or nothing when it has none.
std::optional<engine::Bounds> BoundsOf(const ObjItems& item) {
  std::optional<engine::Bounds> all;
  for (engine::Collider* c : item.gameObject().GetComponents<engine::Collider>()) {
    if (!all)
      all = c->bounds();
    else
      all->Encapsulate(c->bounds());
  }
  return all;
}

bool WholeOnScreen(const engine::Camera& camera, const ObjItems& item) {
  auto bounds = BoundsOf(item);
  if (!bounds) return false;
  const Vector3 lo = bounds->min(), hi = bounds->max();
  for (int k = 0; k < 8; ++k) {
    Vector3 p = camera.WorldToScreenPoint({k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z});
    if (p.z <= camera.nearClipPlane || p.x < 0 || p.y < 0 || p.x > engine::Screen::width() ||
        p.y > engine::Screen::height())
      return false;
  }
  return true;
}

// A level by its place in the level order; 0 stands for level 1 while interstitials are off,
// which plays text 1000.
class LevelOnScreenTest : public flow_test::LevelFlowTest, public ::testing::WithParamInterface<int> {
 protected:
  // The level's dishes, foods and targets that are not whole on screen now.
  std::vector<std::string> OffScreen(const std::string& where) {
    std::vector<std::string> off;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {where + ": no camera"};
    auto look = [&](const ObjItems& item, const char* what) {
      if (!WholeOnScreen(*camera, item))
        off.push_back(where + ": " + what + " " + item.gameObject().name() + " (" +
                      std::to_string(item.data.index) + ") is not whole on screen");
    };
    for (auto& target : DataMgr::list_allDragModePutInTips) look(*target, "target");
    if (DataMgr::modetype == modeType::Dragmode) {
      for (auto& dish : DataMgr::list_create_Dish) look(*dish, "dish");
      for (auto& food : DataMgr::list_create_Foods) look(*food, "food");
      return off;
    }
    // Click mode: the slider scrolled to each dish in turn, within its travel.
    engine::Transform& slider = *game().foodslider;
    const Vector3 start = slider.position();
    const float middle = camera->transform().position().x - start.x;
    for (auto& dish : DataMgr::list_create_Dish) {
      if (!dish->gameObject().activeSelf()) continue;
      const float x = dish->transform().localPosition().x;
      slider.SetPosition(start - Vector3(std::clamp(x - middle, 0.0f, DataMgr::rightmostDish_x_Click), 0, 0));
      look(*dish, "dish");
      for (auto& food : DataMgr::list_create_Foods)
        if (food->transform().parent() == &dish->transform()) look(*food, "food");
    }
    slider.SetPosition(start);
    return off;
  }
};

TEST_P(LevelOnScreenTest, EveryDishFoodAndTargetIsOnScreenAtBothAspectsAndTheLevelPlaysThrough) {
  const int place = GetParam() == 0 ? 1 : GetParam();
  if (GetParam() == 0) DataMgr::showIntADS = false;
  const double real = LevelConfig::list.Get(place).RealLevel;
  const std::string level = "level " + std::to_string(place) + " (text " +
                            std::to_string(GetParam() == 0 ? 1000 : static_cast<int>(real)) + ")";
  Play(place);
  ASSERT_FALSE(DataMgr::list_create_Foods.empty()) << level << " laid out no foods";
  const int width = engine::Screen::width(), height = engine::Screen::height();
  const float dpi = engine::Screen::dpi();
  for (const ScreenShape& screen : {kTallScreen, kWideScreen}) {
    engine::Screen::Set(screen.width, screen.height, dpi);
    for (const std::string& fault : OffScreen(level + " on " + screen.name)) ADD_FAILURE() << fault;
  }
  engine::Screen::Set(width, height, dpi);
  // A player who follows the checker's solution through the pointer finishes the level.
  Run("autoplay");
  EXPECT_EQ(DataMgr::gameState, GameState::GameOver) << level;
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelOnScreenTest, ::testing::Range(0, 31),
                         [](const auto& info) { return "Place" + std::to_string(info.param); });

}  // namespace
