// The level editor and the game as a designer runs them from the command line: the editor's
// script builds a level from the palette and saves it, the level checker accepts the file,
// and the game, given the same folder, plays that level from its home screen to the win.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/puzzle/levels/level_check.h"
#include "support/file_text.h"
#include "support/harness.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunProgram;

TEST(EditorCommandLineTest, APaletteLevelIsSavedCheckedAndPlayedByTheGame) {
  const fs::path build(LUNCHBOX_BINARY_DIR);
  const fs::path lunchbox = build / "app/lunchbox", levelcheck = build / "tools/levelcheck";
  if (!fs::exists(lunchbox) || !fs::exists(levelcheck))
    GTEST_SKIP() << "lunchbox and levelcheck are not built";
  const fs::path scripts = fs::path(LUNCHBOX_SOURCE_DIR) / "tests/app/scripts";
  const fs::path dir = testing_support::MakeTempDir("editor-command-line");
  const fs::path levels = dir / "levels", data = dir / "data";
  fs::create_directories(levels);
  // No run of the tests reaches another address.
  const std::string common = " --headless --data-dir " + data.string() + " --backend http://localhost:9";

  ProgramRun editor =
      RunProgram(lunchbox, "--scene editor --level-dir " + levels.string() + common + " --script " +
                               (scripts / "editor_palette_level.txt").string());
  ASSERT_EQ(editor.status, 0) << editor.out;
  const fs::path file = levels / "Level1.txt";
  EXPECT_EQ(editor.out, "UITips/txtTips: 保存成功：" + file.string() + "\n");
  ASSERT_TRUE(fs::exists(file));
  EXPECT_FALSE(fs::exists(data / "PlayerData.txt")) << "the editor keeps its own save";

  const std::string text = testing_support::FileText(file);
  LevelCheckReport report = CheckLevelText(text, 1);
  EXPECT_TRUE(report.ok()) << report.Summary();
  EXPECT_EQ(report.foods, 5);
  ProgramRun check = RunProgram(levelcheck, levels.string());
  EXPECT_EQ(check.status, 0) << check.out;
  EXPECT_EQ(check.out.rfind("Level1: click, 1 box, 5 foods", 0), 0u) << check.out;

  ProgramRun game = RunProgram(lunchbox, "--level-dir " + levels.string() + common + " --script " +
                                             (scripts / "play_first_level.txt").string());
  ASSERT_EQ(game.status, 0) << game.out;
  // Five foods: the designer's level, not the shipped first level of six.
  EXPECT_NE(game.out.find("level 1 state GamePlaying mode click foods 0/5 "), std::string::npos) << game.out;
  EXPECT_NE(game.out.find("level 1 state GameOver mode click foods 5/5 "), std::string::npos) << game.out;
  EXPECT_EQ(testing_support::FileText(file), text) << "playing leaves the level file alone";
  fs::remove_all(dir);
}

}  // namespace
