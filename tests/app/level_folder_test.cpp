// A designer's level folder given to the game: its level texts stand in for the shipped ones
// while the game runs, and only while it runs.
#include "app/driver/level_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/resources.h"
#include "support/harness.h"

namespace {

namespace fs = std::filesystem;

TEST(LevelFolderTest, TheFoldersLevelsStandInForTheShippedOnesWhileTheGameRuns) {
  const fs::path dir = testing_support::MakeTempDir("level-folder");
  std::ofstream(dir / "Level2.txt") << "designer's level two";
  std::ofstream(dir / "Level03.txt") << "not the editor's name for level 3";
  std::ofstream(dir / "Level2.txt.bak") << "the previous version";
  std::ofstream(dir / "notes.txt") << "not a level";
  const std::string shipped2 = engine::Resources::LoadText("Data/Level2").value();
  const std::string shipped3 = engine::Resources::LoadText("Data/Level3").value();
  {
    driver::HostOptions options;
    options.levelDir = dir.string();
    testing_support::Harness h(options);
    EXPECT_EQ(engine::Resources::LoadText("Data/Level2"), "designer's level two");
    EXPECT_EQ(engine::Resources::LoadText("Data/Level3"), shipped3);
    EXPECT_FALSE(engine::Resources::RegisteredText("Data/Level3"));
  }
  EXPECT_EQ(engine::Resources::LoadText("Data/Level2"), shipped2);
  fs::remove_all(dir);
}

TEST(LevelFolderTest, AMissingFolderIsAnError) {
  EXPECT_THROW(driver::LevelFolderTexts("/nonexistent/levels"), std::runtime_error);
}

}  // namespace
