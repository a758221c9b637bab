#pragma once
// The few services of other subsystems that reading a level uses, in one place: the toast,
// the level tag of the analytics names and the level-entry analytics.
#include <string>

// Shows a short message to the player.
void PuzzleToast(const std::string& text, float seconds);
// "05L12": the level with a leading 0 below 10, "L" and its real number from the level order.
std::string LevelTag(double level, double realLevel);
// The level-entry event's name: SDKCustomEventName::StageEnter with "%b" = "O" for an organic install,
// "P" otherwise, and "%c" the level tag.
std::string StageEnterEventName(double level, double realLevel);
