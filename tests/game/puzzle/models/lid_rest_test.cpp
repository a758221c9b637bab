// Where a sliding lid rests while its box is open, in every shipped level started as the start
// button starts it, on a tall (9:16) and a wide (3:4) screen: the whole lid stays in the picture
// and no cell of any box lies under it (behind the lid's picture, farther from the camera).
#include "game/puzzle/models/lid_rest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/levels/level_geometry.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/level_flow_fixture.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/ui_game.h"
#include "game/tables/level_config.h"

namespace {

using engine::Vector2;
using engine::Vector3;

struct Picture {
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  float nearest = 1e9f, farthest = -1e9f;
  bool behindCamera = false;
  // Whether this picture lies over `o` with some of it in front.
  bool Hides(const Picture& o) const {
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y && nearest < o.farthest;
  }
};

// The picture of a box given in `toWorld`'s space.
Picture PictureOf(const engine::Camera& camera, const engine::Bounds& b,
                  const engine::Matrix4& toWorld = engine::Matrix4(1)) {
  Picture p;
  const Vector3 lo = b.min(), hi = b.max();
  for (int k = 0; k < 8; ++k) {
    const Vector3 corner{k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z};
    const Vector3 s = camera.WorldToScreenPoint(Vector3(toWorld * engine::Vector4(corner, 1)));
    p.behindCamera |= s.z <= camera.nearClipPlane;
    p.lo = glm::min(p.lo, Vector2(s));
    p.hi = glm::max(p.hi, Vector2(s));
    p.nearest = std::min(p.nearest, s.z);
    p.farthest = std::max(p.farthest, s.z);
  }
  return p;
}

// The picture of every mesh of the lid parts.
Picture LidPicture(const engine::Camera& camera, const BoxItemAni& view) {
  Picture all;
  for (const auto& part : view.list_Top)
    for (const auto* renderer : part->GetComponentsInChildren<engine::MeshRenderer>()) {
      const Picture p =
          PictureOf(camera, renderer->mesh()->bounds(), renderer->transform().localToWorldMatrix());
      all.behindCamera |= p.behindCamera;
      all.lo = glm::min(all.lo, p.lo);
      all.hi = glm::max(all.hi, p.hi);
      all.nearest = std::min(all.nearest, p.nearest);
      all.farthest = std::max(all.farthest, p.farthest);
    }
  return all;
}

class LidRestTest : public flow_test::LevelFlowTest, public ::testing::WithParamInterface<int> {
 protected:
  // The faults of the resting lid of the top box, one line each.
  std::vector<std::string> Faults(const std::string& where) {
    std::vector<std::string> faults;
    const engine::Camera* camera = engine::Camera::main();
    const Picture lid = LidPicture(*camera, *game().curTopBox->boxItemAni);
    const float w = static_cast<float>(engine::Screen::width()),
                h = static_cast<float>(engine::Screen::height());
    if (lid.behindCamera || lid.lo.x < 0 || lid.lo.y < 0 || lid.hi.x > w || lid.hi.y > h)
      faults.push_back(where + ": the lid leaves the screen (" + std::to_string(lid.lo.x) + ", " +
                       std::to_string(lid.lo.y) + ") to (" + std::to_string(lid.hi.x) + ", " +
                       std::to_string(lid.hi.y) + ")");
    for (auto& box : DataMgr::list_create_Box)
      for (auto& cell : box->checkPointManager->list_allSmallPoint)
        if (auto* collider = cell->gameObject().GetComponent<engine::Collider>())
          if (lid.Hides(PictureOf(*camera, collider->bounds())))
            faults.push_back(where + ": the lid lies over the cell " + cell->gameObject().name() + " of " +
                             box->gameObject().name());
    return faults;
  }
};

TEST_P(LidRestTest, ASlidingLidRestsOnScreenAndOffEveryCell) {
  const int place = GetParam();
  const std::string level = "level " + std::to_string(place) + " (text " +
                            std::to_string(static_cast<int>(LevelConfig::list.Get(place).RealLevel)) + ")";
  const int width = engine::Screen::width(), height = engine::Screen::height();
  const float dpi = engine::Screen::dpi();
  for (const ScreenShape& screen : {kTallScreen, kWideScreen}) {
    engine::Screen::Set(screen.width, screen.height, dpi);
    Play(place);
    Wait(0.6f);  // the lid settles half a second after the layout
    ASSERT_TRUE(game().curTopBox) << level;
    const BoxItemAni& view = *game().curTopBox->boxItemAni;
    if (view.boxTopAniType != BoxTopAniType::SlideLid) GTEST_SKIP() << level << " has a flip lid";
    for (const std::string& fault : Faults(level + " on " + screen.name)) ADD_FAILURE() << fault;
    EXPECT_LT(glm::distance(game().boxTopPoint->position(), view.list_Top.front()->transform().position()),
              1e-3)
        << level;
  }
  engine::Screen::Set(width, height, dpi);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LidRestTest, ::testing::Range(1, 31),
                         [](const auto& info) { return "Place" + std::to_string(info.param); });

}  // namespace
