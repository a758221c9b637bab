/*
 * Translates wall types to open directions and back, and keeps a cell's wall and fill state. The
 * wall type is the source and list_CanThroughPath its derived copy, which IsOpen searches;
 * SetBaffleType writes both together so that they agree.
 */
#include "game/puzzle/play/check_point.h"

#include <algorithm>

#include "engine/assets/component_registry.h"

ENGINE_REGISTER_COMPONENT(CheckPoint);

namespace baffle {

std::vector<int> OpenDirections(checkPointBaffleType type) {
  switch (type) {
    case checkPointBaffleType::AllOpen:
      return {0, 1, 2, 3};
    case checkPointBaffleType::UpOpen:
      return {0};
    case checkPointBaffleType::DownOpen:
      return {1};
    case checkPointBaffleType::LeftOpen:
      return {2};
    case checkPointBaffleType::RightOpen:
      return {3};
    case checkPointBaffleType::UpDownOpen:
      return {0, 1};
    case checkPointBaffleType::LeftRightOpen:
      return {2, 3};
    case checkPointBaffleType::UpLeftOpen:
      return {0, 2};
    case checkPointBaffleType::UpRightOpen:
      return {0, 3};
    case checkPointBaffleType::DownLeftOpen:
      return {1, 2};
    case checkPointBaffleType::DownRightOpen:
      return {1, 3};
    case checkPointBaffleType::UpLeftRightOpen:
      return {0, 2, 3};
    case checkPointBaffleType::DownLeftRightOpen:
      return {1, 2, 3};
    case checkPointBaffleType::UpDownLeftOpen:
      return {0, 1, 2};
    case checkPointBaffleType::UpDownRightOpen:
      return {0, 1, 3};
    case checkPointBaffleType::NoneOpen:
      return {};
  }
  return {};
}

// Tries the sixteen wall types in turn and returns the one whose direction list equals the wanted
// one. Vector equality also compares order, so the pushes must run up, down, left, right as in
// OpenDirections. Example: up and right give {0, 3}, which matches UpRightOpen.
checkPointBaffleType FromOpenSides(bool up, bool down, bool left, bool right) {
  std::vector<int> wanted;
  if (up) wanted.push_back(kUp);
  if (down) wanted.push_back(kDown);
  if (left) wanted.push_back(kLeft);
  if (right) wanted.push_back(kRight);
  for (int v = 0; v <= 15; ++v) {
    auto type = static_cast<checkPointBaffleType>(v);
    if (OpenDirections(type) == wanted) return type;
  }
  return checkPointBaffleType::NoneOpen;
}

}  // namespace baffle

void CheckPoint::Init() {
  // The grouping pass pairs only cells whose number is still -1, so this reset must come before
  // it.
  smallIndex = midIndex_hor = midIndex_ver = bigIndex = -1;
  RestartInit();
}

void CheckPoint::RestartInit() {
  curPutInHeight = 0;
  putInType = ::putInType::none;
}

void CheckPoint::SetBaffleType(::checkPointBaffleType type) {
  checkPointBaffleType = type;
  list_CanThroughPath = baffle::OpenDirections(type);
}

void CheckPoint::Awake() {
  // A NoneOpen cell also has an empty list; deriving it again gives the same empty result.
  if (list_CanThroughPath.empty()) list_CanThroughPath = baffle::OpenDirections(checkPointBaffleType);
}

bool CheckPoint::IsOpen(int direction) const {
  return std::find(list_CanThroughPath.begin(), list_CanThroughPath.end(), direction) !=
         list_CanThroughPath.end();
}
