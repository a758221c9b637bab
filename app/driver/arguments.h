#pragma once
// Reading the words of a driver command: numbers are checked before anything converts them.
#include <cstddef>
#include <string>
#include <vector>

namespace driver {

// The words from `from` on, joined by single blanks (a path or text with blanks).
std::string Joined(const std::vector<std::string>& args, std::size_t from);
// A finite number from `min` to `max`, or CommandError naming `what` it should be.
double NumberIn(const std::string& text, double min, double max, const std::string& what);
// A whole number from 0 up, or CommandError.
int Count(const std::string& text, const std::string& what);

}  // namespace driver
