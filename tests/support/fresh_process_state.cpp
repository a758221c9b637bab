// Every test starts from the game's state as a fresh process has it, on the headless screen,
// whatever ran before it: the suite passes in any order (`--gtest_shuffle`).
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "game/startup/process_state.h"

namespace {

class FreshProcessState : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    ResetProcessState();
    // The headless screen; a window, or a test of other shapes, changes it.
    engine::Screen::Set(1080, 1920, 0);
  }
};

const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
  return true;
}();

}  // namespace
