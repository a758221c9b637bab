/*
 * Checks which source decides the data folder and that asking for the path creates it. One test
 * adds sources from weakest to strongest: the home folder, the XDG variable, the application's own
 * variable, then an explicit Set. The path is worked out anew as the environment changes.
 */
#include "engine/platform/data_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "engine/platform/files.h"
#include "engine/platform/temp_folder.h"

using engine::DataFolder;
using engine::Files;

namespace {

// Sets environment variables for one test and puts the old values back.
class ScopedEnv {
 public:
  // A null value unsets the variable. Only the name's pointer is kept, so the name must outlive
  // this object; the old value is copied because setenv may replace it.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { DataFolder::Reset(); }
  void TearDown() override { DataFolder::Reset(); }
  TempFolder dir;
};

TEST_F(DataFolderTest, ChoosesByPrecedenceAndCreatesTheFolder) {
  ScopedEnv home("HOME", dir.path().c_str());
  ScopedEnv xdgUnset("XDG_DATA_HOME", nullptr);
  ScopedEnv envUnset("LUNCHBOX_DATA_DIR", nullptr);
  EXPECT_EQ(DataFolder::Path(), dir / ".local/share/lunchbox");
  EXPECT_TRUE(Files::DirectoryExists(dir / ".local/share/lunchbox"));
  {
    ScopedEnv relative("XDG_DATA_HOME", "relative/data");  // ignored: not absolute
    EXPECT_EQ(DataFolder::Path(), dir / ".local/share/lunchbox");
  }
  // Guards on the same variable nest: they are destroyed in reverse order, so the earliest one
  // restores the original value last.
  ScopedEnv xdg("XDG_DATA_HOME", (dir / "xdg/").c_str());
  EXPECT_EQ(DataFolder::Path(), dir / "xdg/lunchbox");
  ScopedEnv env("LUNCHBOX_DATA_DIR", (dir / "fromenv").c_str());
  EXPECT_EQ(DataFolder::Path(), dir / "fromenv");
  DataFolder::Set(dir / "option/");
  EXPECT_EQ(DataFolder::Path(), dir / "option");
  EXPECT_TRUE(Files::DirectoryExists(dir / "option"));
}

}  // namespace
