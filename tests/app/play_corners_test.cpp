// Corners of play through the driver: an undo or a restart right after a placement, a box
// tapped during a two-box completion, and a drag-mode level whose steps are not numbered from
// 0. Each ends with the level won and the game played on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/puzzle/play/obj_items.h"
#include "game/puzzle/play/put_in_mode_drag_panel.h"
#include "game/puzzle/play/ui_game.h"
#include "game/puzzle/play/ui_main.h"
#include "game/startup/game_manager.h"
#include "support/file_text.h"
#include "support/harness.h"
#include "support/road_steps.h"

using testing_support::DragAlong;
using testing_support::Harness;
using testing_support::MakeTempDir;
using testing_support::ScreenOf;
using testing_support::Shown;
using testing_support::WaitFor;

namespace {

std::string State(Harness& h) {
  return h.Output("print-state");
}

nlohmann::json Save(Harness& h) {
  return nlohmann::json::parse(h.Output("print-save"));
}

// A returning player at `frontier` who has seen every tutorial.
driver::HostOptions AtFrontier(double frontier, const std::string& levelDir = "") {
  PlayerData record = testing_support::ReturningAt(frontier);
  record.isGuide = record.isGuide2 = record.isGuide3 = true;
  driver::HostOptions options = testing_support::WithSave(record);
  options.levelDir = levelDir;
  return options;
}

// Starts the frontier level from the home screen, with no app-open advertisement in the way of
// the returning player; its opening over.
void StartFromHome(Harness& h) {
  h.Run("sdk openAdReady false\nsdk interstitialReady false\nwait 1\ntap UIStart/btnStart\nwait 3");
  ASSERT_NE(State(h).find("state GamePlaying"), std::string::npos) << State(h);
}

// Waits through the completion for the home screen of the next level.
void GoHome(Harness& h, int nextLevel) {
  ASSERT_NE(State(h).find("state GameOver"), std::string::npos) << State(h);
  ASSERT_TRUE(WaitFor(
      h,
      [&] {
        testing_support::CloseRoadPopUps(h);
        return DataMgr::gameState == GameState::Start && Shown("UIStart");
      },
      15));
  EXPECT_NE(State(h).find("level " + std::to_string(nextLevel) + " state Start"), std::string::npos)
      << State(h);
}

// Plays the level to its end and waits for the home screen of the next one.
void WinAndGoHome(Harness& h, int nextLevel) {
  h.Run("autoplay");
  GoHome(h, nextLevel);
}

// Every food that is not in a box lies where its record puts it (on its dish, or loose).
void ExpectUnplacedFoodsAtTheirRecordPose() {
  int unplaced = 0;
  for (auto& food : DataMgr::list_create_Foods) {
    if (!food || food->isPutIn) continue;
    ++unplaced;
    const engine::Vector3 at = food->transform().localPosition();
    EXPECT_NEAR(at.x, food->data.locpos.x, 1e-3);
    EXPECT_NEAR(at.y, food->data.locpos.y, 1e-3);
    EXPECT_NEAR(at.z, food->data.locpos.z, 1e-3);
  }
  EXPECT_GT(unplaced, 0);
}

struct TakeBackCase {
  double level;
  const char* button;
};

class TakeBackRightAfterAPlacementTest : public ::testing::TestWithParam<TakeBackCase> {};

// The placement glides a food into its cell for 0.2 s; taken back 0.1 s after the tap, the
// food stays back, and the level is then won as usual.
TEST_P(TakeBackRightAfterAPlacementTest, PutsTheFoodBackForGood) {
  const TakeBackCase c = GetParam();
  Harness h(AtFrontier(c.level));
  StartFromHome(h);
  h.Run("autoplay 1\nwait 0.05");
  h.Run(std::string("tap ") + c.button + "\nwait 0.5");
  ExpectUnplacedFoodsAtTheirRecordPose();
  WinAndGoHome(h, static_cast<int>(c.level) + 1);
  EXPECT_EQ(Save(h)["PassHighestLevel"], c.level);
}

INSTANTIATE_TEST_SUITE_P(PlayCorners, TakeBackRightAfterAPlacementTest,
                         ::testing::Values(TakeBackCase{6, "UIMain/TopBar/btnReBack"},   // click-mode undo
                                           TakeBackCase{6, "UIMain/TopBar/btnRestart"},  // click-mode restart
                                           TakeBackCase{11,
                                                        "UIMain/TopBar/btnRestart"}),  // drag-mode restart
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PlayCornersTest, ABoxTappedDuringATwoBoxCompletionStaysInTheStack) {
  Harness h(AtFrontier(20));  // two boxes
  StartFromHome(h);
  ASSERT_EQ(DataMgr::list_create_Box.size(), 2u);
  h.Run("autoplay");
  ASSERT_NE(State(h).find("state GameOver"), std::string::npos) << State(h);
  const double recycles = Save(h)["ClickBtnReycleBoxCount"];
  // The completion puts the box in hand back; then the player taps a box and the bar's button.
  PutInModeDragPanel* panel = PutInModeDragPanel::Current();
  ASSERT_TRUE(WaitFor(
      h, [&] { return !DataMgr::curSeleteBox_Click && !panel->isReycleBoxTop; }, 4));
  for (auto& box : DataMgr::list_create_Box) {
    const engine::Vector3 at = box->transform().position();
    testing_support::TapWorld(h, at.x, at.y, at.z);
  }
  EXPECT_FALSE(DataMgr::curSeleteBox_Click);
  EXPECT_NE(State(h).find("sequences PlayGameOverAni\n"), std::string::npos) << State(h);
  UIMain::Current()->BtnReycleBox();
  h.Run("frames 2");
  EXPECT_NE(State(h).find("sequences PlayGameOverAni\n"), std::string::npos) << State(h);
  GoHome(h, 21);
  const nlohmann::json save = Save(h);
  EXPECT_EQ(save["ClickBtnReycleBoxCount"], recycles + 1);  // the completion's own, once
  EXPECT_EQ(save["PassHighestLevel"], 20);
  EXPECT_EQ(save["UnlockHightestLevel"], 21);
  h.Run("tap UIStart/btnStart\nwait 3");
  WinAndGoHome(h, 22);
}

// The level text with every drag-mode target's step raised by `by`.
std::string StepsRaised(const std::string& text, int by) {
  std::string out;
  std::istringstream records(text);
  std::string record;
  while (std::getline(records, record, '$')) {
    std::vector<std::string> fields;
    std::istringstream in(record);
    for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
    if (fields.size() == 17 && fields[1] == "3") fields[11] = std::to_string(std::stoi(fields[11]) + by);
    for (size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + fields[i];
    out += "$";
  }
  return out;
}

// Presses on the food where it is drawn, slides the finger in a straight line onto the picture
// of the target and lets go there, as a player aims.
void DragOnto(Harness& h, ObjItems& food, ObjItems& target) {
  const engine::Vector2 from = ScreenOf(food.PictureCentre()), to = ScreenOf(target.PictureCentre());
  constexpr int kSteps = 10;
  std::vector<engine::Vector2> path;
  for (int i = 0; i <= kSteps; ++i) path.push_back(from + (to - from) * (static_cast<float>(i) / kSteps));
  DragAlong(h, path);
}

// Fills the shown targets, step by step, as a player does; true when the level is won.
bool PlayDragLevel(Harness& h) {
  for (int move = 0; move < 64 && DataMgr::gameState == GameState::GamePlaying; ++move) {
    ObjItems* target = nullptr;
    for (auto& t : DataMgr::list_allDragModePutInTips)
      if (t && !t->isPutIn && t->gameObject().activeInHierarchy()) target = t.get();
    if (!target) return false;  // nothing to fill: the level cannot go on
    ObjItems* food = nullptr;
    for (auto& f : DataMgr::list_create_Foods)
      if (f && !f->isPutIn && !f->data.ispermanent && TargetTakesFood(target->data.index, f->data.index))
        food = f.get();
    if (!food) return false;
    DragOnto(h, *food, *target);
    if (!target->isPutIn) return false;
  }
  return DataMgr::gameState == GameState::GameOver;
}

TEST(PlayCornersTest, ADragLevelWhoseStepsStartAboveZeroShowsItsFirstStepAndIsWon) {
  const auto dir = MakeTempDir("lunchbox-raised-steps");
  const std::string shipped =
      testing_support::FileText(std::filesystem::path(LUNCHBOX_SOURCE_DIR) / "assets/Data/Level25.txt");
  engine::Files::WriteAllText((dir / "Level25.txt").string(), StepsRaised(shipped, 2));
  Harness h(AtFrontier(11, dir.string()));  // level 11 plays the level text 25, in drag mode
  StartFromHome(h);
  ASSERT_NE(State(h).find("mode drag"), std::string::npos) << State(h);
  EXPECT_NE(State(h).find("step 2"), std::string::npos) << State(h);
  ASSERT_TRUE(PlayDragLevel(h)) << State(h);
  GoHome(h, 12);
  EXPECT_EQ(Save(h)["PassHighestLevel"], 11);
  std::filesystem::remove_all(dir);
}

}  // namespace
