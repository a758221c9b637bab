// Every test starts from the game's state as a fresh process has it, whatever ran before it:
// the suite passes in any order (`--gtest_shuffle`).
#include <gtest/gtest.h>

#include "game/startup/process_state.h"

namespace {

class FreshProcessState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { ResetProcessState(); }
};

const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
  return true;
}();

}  // namespace
