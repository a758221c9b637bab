// The box family: every box part of BoxConfig as a grid of compartments, a lid kind, clasp
// groups and a body colour.
#include <cmath>

#include "game/puzzle/models/model_catalog.h"

namespace {

using Lid = BoxTopAniType;

// Touching cells with the same letter form one compartment: {"AAB", "CCB"} is two horizontal
// pairs, A and C, beside a vertical pair B. Keep the rows of an entry equally long, because
// WallsAt checks a column against the single cols() value before indexing any row.
std::vector<BoxModel> MakeBoxes() {
  // name, compartments (one string per row), lid, clasp groups, body material, roundness
  return {
      {"LB2_BodyOutside_1", {"ABC", "DEF"}, Lid::FlipLid, 2, "LB2", 0.2f},
      {"LB2_BodyOutside_2", {"AABB", "CCDD"}, Lid::FlipLid, 2, "LB2", 0.2f},
      {"LB2_BodyOutside_3", {"AABC", "AADE"}, Lid::FlipLid, 2, "LB2", 0.2f},
      {"LB2_BodyOutside_4", {"ABC", "ABD", "EEF"}, Lid::FlipLid, 2, "LB2", 0.2f},
      {"LB2_BodyOutside_top", {"ABC"}, Lid::FlipLid, 1, "LB2", 0.2f},
      {"LB2_LidLock_1", {"AB"}, Lid::FlipLid, 1, "LB10", 0.1f},
      {"LB2_LidLock_2", {"AA"}, Lid::FlipLid, 1, "LB10", 0.1f},
      {"LB2_LidLock_3", {"A", "A"}, Lid::FlipLid, 1, "LB10", 0.1f},
      {"LB3_Box_Body", {"AABB", "AACD", "EEFF"}, Lid::SlideLid, 2, "LB3", 0.05f},
      {"LB3_Box_Body_top", {"AA", "AA"}, Lid::SlideLid, 1, "LB3", 0.05f},
      {"LB3_Lock_1", {"A"}, Lid::SlideLid, 1, "LB11", 0.05f},
      {"LB3_Lock_2", {"AB"}, Lid::SlideLid, 1, "LB11", 0.05f},
      {"LB3_Lock_3", {"AB", "CD"}, Lid::SlideLid, 1, "LB11", 0.05f},
      {"LB4_Body", {"AABCD", "AABEF"}, Lid::FlipLid, 2, "LB4", 0.3f},
      {"LB4_Body_top", {"AAB", "CCB"}, Lid::FlipLid, 1, "LB4", 0.3f},
      {"LB4_Lid_Lock_1", {"AAB"}, Lid::FlipLid, 1, "LB4_1", 0.3f},
      {"LB4_Lid_Lock_2", {"A"}, Lid::FlipLid, 1, "LB4_1", 0.3f},
      {"LB4_Lid_Lock_3", {"A", "B"}, Lid::FlipLid, 1, "LB4_1", 0.3f},
      {"LB6_Body", {"AABB", "AABB", "CDEF", "CDGH"}, Lid::SlideLid, 2, "LB1", 0.1f},
      {"LB6_Body_top", {"AB", "AB", "CC"}, Lid::SlideLid, 1, "LB1", 0.1f},
      {"LB8_BoxBody_1", {"AAB", "AAB", "CDE"}, Lid::FlipLid, 2, "LB8", 0.25f},
      {"LB8_BoxBody_2", {"AB", "CD"}, Lid::FlipLid, 2, "LB8", 0.25f},
      {"LB8_BoxBody_3", {"ABCD", "EEFF", "GGHH"}, Lid::FlipLid, 2, "LB8", 0.25f},
      {"LB8_BoxBody_top", {"AAAA", "AAAA"}, Lid::FlipLid, 1, "LB8", 0.25f},
      {"LB9_Body_Layer1", {"AAB", "AAC", "DEF"}, Lid::SlideLid, 3, "LB9", 0.35f},
      {"LB9_Body_Layer2", {"ABB", "ACC", "ADD"}, Lid::SlideLid, 3, "LB9", 0.35f},
      {"LB9_Body_Layer3", {"ABC", "ABC"}, Lid::SlideLid, 3, "LB9", 0.35f},
      {"LB9_Lid", {"AB", "CD"}, Lid::SlideLid, 1, "LB9", 0.35f},
      {"LB9_lock_1", {"A"}, Lid::SlideLid, 1, "LB12", 0.2f},
      {"LB9_lock_2", {"AB"}, Lid::SlideLid, 1, "LB12", 0.2f},
      {"LB9_lock_3", {"AA"}, Lid::SlideLid, 1, "LB12", 0.2f},
      {"LB5_BoxBody1", {"AABB", "CCDD", "EFGH"}, Lid::SlideLid, 2, "LB5", 0.45f},
      {"LB5_BoxBody_top", {"AAB", "AAC"}, Lid::SlideLid, 1, "LB5", 0.45f},
      {"LB5_Lock_1", {"A"}, Lid::SlideLid, 1, "LB3_1", 0.3f},
      {"LB5_Lock_2", {"AB"}, Lid::SlideLid, 1, "LB3_1", 0.3f},
  };
}

}  // namespace

// Compares a cell's letter with its four neighbours; a side is open where the letters match. In
// {"AABC", "AADE"}, cell (0, 0) is open below and to the right. The caller must pass a cell inside
// the grid, as the first lookup is unchecked.
checkPointBaffleType BoxModel::WallsAt(int r, int c) const {
  const char self = compartments[r][c];
  // The range tests come first so that a neighbour beyond the edge counts as different and is
  // never indexed.
  auto same = [&](int rr, int cc) {
    return rr >= 0 && rr < rows() && cc >= 0 && cc < cols() && compartments[rr][cc] == self;
  };
  return baffle::FromOpenSides(same(r - 1, c), same(r + 1, c), same(r, c - 1), same(r, c + 1));
}

const std::vector<BoxModel>& BoxModels() {
  // Built on the first call and never changed, so pointers handed out by FindBoxModel stay valid.
  static const std::vector<BoxModel> boxes = MakeBoxes();
  return boxes;
}

// Linear search for the exact, case-sensitive name; null when no entry has it.
const BoxModel* FindBoxModel(const std::string& name) {
  for (auto& b : BoxModels())
    if (b.name == name) return &b;
  return nullptr;
}

// Only a Long footprint depends on the yaw: it fits a horizontal pair near 0 or 180 degrees and a
// vertical pair near 90 or 270. At 45 degrees it fits neither.
bool FootprintFits(Footprint footprint, ::putInType shape, float yawDegrees) {
  // Brings the yaw into one positive turn: -90 becomes 270 and 450 becomes 90. The inner fmod
  // keeps the sign, hence the added 360.
  float yaw = std::fmod(std::fmod(yawDegrees, 360.0f) + 360.0f, 360.0f);
  // The second test handles the wrap: 359.5 is 359.5 away from 0 but only 0.5 away once 360 is
  // taken off. The tolerance is strictly under one degree.
  auto near = [&](float a) { return std::fabs(yaw - a) < 1.0f || std::fabs(yaw - a - 360.0f) < 1.0f; };
  const bool alongX = near(0) || near(180) || near(360);
  const bool alongZ = near(90) || near(270);
  switch (footprint) {
    case Footprint::Loose:
      return shape == ::putInType::anyOne;
    case Footprint::Single:
      return shape == ::putInType::small;
    case Footprint::Square:
      return shape == ::putInType::big;
    case Footprint::Long:
      return (shape == ::putInType::midHor && alongX) || (shape == ::putInType::midVer && alongZ);
  }
  return false;
}

// Returns string literals, so the caller must not free them.
const char* FootprintName(Footprint footprint) {
  switch (footprint) {
    case Footprint::Loose:
      return "loose";
    case Footprint::Single:
      return "one cell";
    case Footprint::Long:
      return "two cells";
    case Footprint::Square:
      return "two by two cells";
  }
  return "?";
}
