/*
 * Checks the level editors' file helpers on real files in temporary folders: reading the level
 * field, saving with a .bak, and clearing what interrupted saves leave. Reading and saving use the
 * folder given to SetLevelFolder, which stays set between calls, so the save test sets it first
 * and resets it before removing the folder. The clean-up takes its folder as an argument and needs
 * no such setting.
 */
#include "game/puzzle/editor/editor_level_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/files.h"
#include "support/file_text.h"
#include "support/harness.h"

namespace {

// Numbers below 1 become 1, but those above 9999 are refused, not capped. A sign or leading zeros
// are accepted; a blank or any other character refuses the whole text, so "5a" is not read as 5.
TEST(EditorLevelFilesTest, LevelFieldIsStrictAndBounded) {
  struct Case {
    const char* text;
    std::optional<int> level;
  } cases[] = {
      {"1", 1},      {"12", 12},   {"0", 1},          {"-3", 1},           {"+7", 7},    {"9999", 9999},
      {"10000", {}}, {"", {}},     {"-", {}},         {" 5", {}},          {"5 ", {}},   {"5a", {}},
      {"1.5", {}},   {"../1", {}}, {"1/../../x", {}}, {"99999999999", {}}, {"0x10", {}}, {"007", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(editor_files::ParseLevelField(c.text), c.level);
  }
}

TEST(EditorLevelFilesTest, SaveReplacesAtomicallyAndKeepsTheOpenedFileAsBak) {
  auto dir = testing_support::MakeTempDir("editor-files");
  editor_files::SetLevelFolder(dir.string());
  EXPECT_EQ(editor_files::LevelFilePath(3), (dir / "Level3.txt").string());
  // A missing file is an empty result, not an exception.
  EXPECT_EQ(editor_files::ReadLevelFile(3), std::nullopt);

  // Without an opened text there is nothing to keep, so no .bak is made.
  editor_files::SaveLevelFile(3, "first$", std::nullopt);
  EXPECT_EQ(editor_files::ReadLevelFile(3), "first$");
  EXPECT_FALSE(std::filesystem::exists(dir / "Level3.txt.bak"));

  editor_files::SaveLevelFile(3, "second$", "opened$");
  EXPECT_EQ(testing_support::FileText(dir / "Level3.txt"), "second$");
  // The .bak takes the text passed as opened, not "first$", which the file held just before this
  // save.
  EXPECT_EQ(testing_support::FileText(dir / "Level3.txt.bak"), "opened$");

  // A write that fails leaves the level file as it was.
  engine::Files::FailWritesForTests(2, 4);
  EXPECT_THROW(editor_files::SaveLevelFile(3, "third$", std::nullopt), engine::FileError);
  // Cleared before anything else is written, so the forced failure cannot reach later writes.
  engine::Files::ClearWriteFailuresForTests();
  EXPECT_EQ(testing_support::FileText(dir / "Level3.txt"), "second$");

  editor_files::SetLevelFolder("");
  std::filesystem::remove_all(dir);
}

// Interrupted saves leave temporaries beside the level files and their .bak; they go, and
// nothing else of the folder does.
TEST(EditorLevelFilesTest, StaleTemporariesOfLevelFilesAreRemoved) {
  auto dir = testing_support::MakeTempDir("editor-files");
  const char* stale[] = {"Level3.txt.tmp", "Level3.txt.tmp-12-1", "Level40.txt.bak.tmp-7-2",
                         "Level9.txt.tmp-1-1"};
  // Near misses: "Level3.txt.tmpl" only begins like a temporary, and "LevelX" has no number.
  const char* kept[] = {"Level3.txt", "Level3.txt.bak", "notes.tmp-1", "Level3.txt.tmpl",
                        "LevelX.txt.tmp-1-1"};
  for (const char* name : stale) std::ofstream(dir / name) << "x";
  for (const char* name : kept) std::ofstream(dir / name) << "x";
  EXPECT_EQ(editor_files::RemoveStaleTemporaries(dir.string()), 4);
  for (const char* name : stale) EXPECT_FALSE(std::filesystem::exists(dir / name)) << name;
  for (const char* name : kept) EXPECT_TRUE(std::filesystem::exists(dir / name)) << name;
  // A folder that does not exist counts as nothing removed.
  EXPECT_EQ(editor_files::RemoveStaleTemporaries((dir / "missing").string()), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
