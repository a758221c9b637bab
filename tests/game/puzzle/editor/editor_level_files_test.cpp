/*
 * Checks the two steps between the level field and the disk: text becomes a level number or
 * nothing, and a save replaces the file while the previous text moves to a .bak beside it.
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

// The number becomes part of a file name, so path characters, blanks and trailing text are
// refused. Numbers below 1 are raised to 1, while those above 9999 are refused, not lowered.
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

TEST(EditorLevelFilesTest, SaveReplacesAtomicallyAndKeepsThePreviousAsBak) {
  auto dir = testing_support::MakeTempDir("editor-files");
  editor_files::SetLevelFolder(dir.string());
  EXPECT_EQ(editor_files::LevelFilePath(3), (dir / "Level3.txt").string());

  editor_files::SaveLevelFile(3, "first$");
  EXPECT_EQ(testing_support::FileText(dir / "Level3.txt"), "first$");
  // The first save has no earlier file to keep, so no .bak appears.
  EXPECT_FALSE(std::filesystem::exists(dir / "Level3.txt.bak"));

  editor_files::SaveLevelFile(3, "second$");
  EXPECT_EQ(testing_support::FileText(dir / "Level3.txt"), "second$");
  EXPECT_EQ(testing_support::FileText(dir / "Level3.txt.bak"), "first$");

  // A write that fails leaves the level file as it was.
  engine::Files::FailWritesForTests(2, 4);
  EXPECT_THROW(editor_files::SaveLevelFile(3, "third$"), engine::FileError);
  engine::Files::ClearWriteFailuresForTests();
  EXPECT_EQ(testing_support::FileText(dir / "Level3.txt"), "second$");

  // The folder setting is shared by the whole process, so it is changed again before the directory
  // goes and later tests do not point at it.
  editor_files::SetLevelFolder("");
  std::filesystem::remove_all(dir);
}

}  // namespace
