#pragma once
// What print-state tells of the put-in working state.
#include <string>

namespace driver {

// " box 1 dish 2 kind 71 step 0 undo 3 sequences StartBoxAni": the selected box and dish (their
// places in the level's lists, from 1, or "none"), the selected food kind, the drag-mode step,
// the selected box's undo depth and the level's timed sequences that are running ("none").
std::string PutInState();

}  // namespace driver
