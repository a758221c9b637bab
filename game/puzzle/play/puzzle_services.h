#pragma once
// The service of another subsystem that reading a level uses, in one place: the toast.
#include <string>

// Shows a short message to the player.
void PuzzleToast(const std::string& text, float seconds);
