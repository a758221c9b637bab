/*
 * Checks file reading, writing, replacing, moving and deleting against a real temporary folder.
 * Failures surface as FileError. Some tests arm an artificial write failure, which is static
 * state, so the fixture clears it after each test.
 */
#include "engine/platform/files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/temp_folder.h"

using engine::FileError;
using engine::Files;

namespace {

Files::Bytes B(const std::string& s) {
  return Files::Bytes(s.begin(), s.end());
}

class FilesTest : public ::testing::Test {
 protected:
  void TearDown() override { Files::ClearWriteFailuresForTests(); }
  TempFolder dir;
};

TEST_F(FilesTest, WholeFileTextAndBytesRoundTrip) {
  Files::WriteAllText(dir / "a.txt", "hello\nwörld");
  EXPECT_EQ(Files::ReadAllText(dir / "a.txt"), "hello\nwörld");
  // Zero bytes and 255 would show up any handling of the data as text.
  Files::Bytes bytes = {0, 1, 255, 0, 7};
  Files::WriteAllBytes(dir / "b.bin", bytes);
  EXPECT_EQ(Files::ReadAllBytes(dir / "b.bin"), bytes);
  Files::WriteAllText(dir / "a.txt", "x");  // truncates
  EXPECT_EQ(Files::ReadAllText(dir / "a.txt"), "x");
  EXPECT_TRUE(Files::FileExists(dir / "a.txt"));
  EXPECT_FALSE(Files::DirectoryExists(dir / "a.txt"));
  EXPECT_TRUE(Files::Exists(dir.path()));
}

TEST_F(FilesTest, FailuresNameThePath) {
  // Caught by hand because the message has to be inspected, not just the type.
  try {
    Files::ReadAllText(dir / "missing.txt");
    FAIL() << "no error";
  } catch (const FileError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.txt"), std::string::npos);
  }
  // Writing does not create missing parent folders.
  EXPECT_THROW(Files::WriteAllText(dir / "no/such/folder.txt", "x"), FileError);
}

TEST_F(FilesTest, AtomicReplaceKeepsTheOldContentWhenTheWriteFails) {
  Files::ReplaceAtomically(dir / "save", B("old content"));
  EXPECT_EQ(Files::ReadAllText(dir / "save"), "old content");
  // The next write stops after 4 bytes. That partial data must not reach the target, and the
  // failure is used up by then, so the later replace succeeds.
  Files::FailWritesForTests(4);
  EXPECT_THROW(Files::ReplaceAtomically(dir / "save", B("new content")), FileError);
  EXPECT_EQ(Files::ReadAllText(dir / "save"), "old content");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  Files::ReplaceAtomically(dir / "save", B("new content"));
  EXPECT_EQ(Files::ReadAllText(dir / "save"), "new content");
}

TEST_F(FilesTest, InjectedFailureCountsDownAndWritesThePrefix) {
  // Two failures, each after 3 bytes: the first two writes throw and leave "abc", the third goes
  // through whole.
  Files::FailWritesForTests(3, 2);
  EXPECT_THROW(Files::WriteAllText(dir / "a", "abcdef"), FileError);
  EXPECT_EQ(Files::ReadAllText(dir / "a"), "abc");
  EXPECT_THROW(Files::WriteAllText(dir / "a", "abcdef"), FileError);
  Files::WriteAllText(dir / "a", "abcdef");
  EXPECT_EQ(Files::ReadAllText(dir / "a"), "abcdef");
}

TEST_F(FilesTest, MoveDeleteAndFolders) {
  Files::WriteAllText(dir / "a", "1");
  Files::Move(dir / "a", dir / "b");
  EXPECT_FALSE(Files::Exists(dir / "a"));
  EXPECT_EQ(Files::ReadAllText(dir / "b"), "1");
  Files::WriteAllText(dir / "c", "2");
  // A move never overwrites here: the existing target makes it fail.
  EXPECT_THROW(Files::Move(dir / "b", dir / "c"), FileError);
  Files::Delete(dir / "b");
  Files::Delete(dir / "b");  // already gone: nothing happens
  EXPECT_FALSE(Files::Exists(dir / "b"));

  Files::CreateDirectory(dir / "x/y/z");
  Files::WriteAllText(dir / "x/y/z/f", "3");
  // With false, a folder that still has content is refused; the default removes the whole tree.
  EXPECT_THROW(Files::DeleteDirectory(dir / "x", false), FileError);
  Files::DeleteDirectory(dir / "x");
  EXPECT_FALSE(Files::Exists(dir / "x"));
  Files::DeleteDirectory(dir / "x");  // absent: nothing happens
}

TEST_F(FilesTest, AppendStreamAppendsAndSeeks) {
  Files::WriteAllText(dir / "part", "abc");
  {
    // An existing file opens with the position at its end.
    Files::AppendStream stream(dir / "part");
    EXPECT_EQ(stream.Position(), 3);
    stream.Write(B("de"));
    EXPECT_EQ(stream.Length(), 5);
    // Writes go to the current position, so X replaces the b and the length stays 5.
    stream.Seek(1);
    stream.Write(B("X"));
    EXPECT_EQ(stream.Position(), 2);
    stream.Flush();
  }
  EXPECT_EQ(Files::ReadAllText(dir / "part"), "aXcde");
  // Opening a missing file creates it empty.
  Files::AppendStream fresh(dir / "new");
  EXPECT_EQ(fresh.Length(), 0);
  fresh.Write(B("1"));
  fresh.Close();
  EXPECT_THROW(fresh.Write(B("2")), FileError);
  EXPECT_EQ(Files::ReadAllText(dir / "new"), "1");
}

}  // namespace
