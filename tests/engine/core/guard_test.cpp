// The error guard with a boundary name made on demand: the name is made only when the guarded
// call fails, and the failure is logged under it as with a name given up front.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/guard.h"

using namespace engine;

namespace {

struct Logged {
  std::string message, where;
  // Lets EXPECT_EQ compare message and boundary together, singly or in whole vectors.
  bool operator==(const Logged&) const = default;
};

class GuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEchoEnabled(false);
    // The hook captures the fixture, so TearDown has to remove it before the fixture is destroyed.
    // Entries of other log types are ignored.
    hook_ = Log::AddHook([this](LogType type, const std::string& message, const std::string& where) {
      if (type == LogType::Exception) logged.push_back({message, where});
    });
  }
  void TearDown() override {
    Log::RemoveHook(hook_);
    Log::SetEchoEnabled(true);
  }
  std::vector<Logged> logged;

 private:
  int hook_ = 0;
};

struct Case {
  // Also becomes the test's name suffix, so it must be unique and made of characters GoogleTest
  // accepts in names.
  const char* name;
  std::function<void()> body;
  bool succeeds;
  const char* message;  // the logged message when it fails
};

class GuardCaseTest : public GuardTest, public ::testing::WithParamInterface<Case> {};

TEST_P(GuardCaseTest, NamesTheBoundaryOnlyWhenTheCallFails) {
  const Case& c = GetParam();
  // Counts how often the name is built: zero times on success, exactly once on failure. The guard
  // puts "at " before the name when it logs.
  int named = 0;
  const bool ok = Guard(
      [&] {
        ++named;
        return std::string("tap handler on Canvas/Button");
      },
      c.body);
  EXPECT_EQ(ok, c.succeeds);
  EXPECT_EQ(named, c.succeeds ? 0 : 1);
  if (c.succeeds)
    EXPECT_TRUE(logged.empty());
  else
    EXPECT_EQ(logged, (std::vector<Logged>{{c.message, "at tap handler on Canvas/Button"}}));
}

// The thrown int is no std::exception and has no what(), so it must be caught separately and
// logged with a fixed text.
INSTANTIATE_TEST_SUITE_P(
    Bodies, GuardCaseTest,
    ::testing::Values(Case{"Succeeds", [] {}, true, ""},
                      Case{"ThrowsAnError", [] { throw std::runtime_error("boom"); }, false, "boom"},
                      Case{"ThrowsSomethingElse", [] { throw 7; }, false, "unknown error"}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(GuardTest, ANameMadeOnDemandLogsAsTheSameNameGivenUpFront) {
  auto fail = [] { throw std::runtime_error("broken"); };
  EXPECT_FALSE(Guard("wait condition", fail));
  EXPECT_FALSE(Guard([] { return std::string("wait condition"); }, fail));
  // The size is asserted first because both entries are indexed below.
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[0], logged[1]);
}

}  // namespace
