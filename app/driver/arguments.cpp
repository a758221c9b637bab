/*
 * Turns command words into a joined text, a bounded number or a count, and throws CommandError
 * quoting the text that does not fit.
 */
#include "app/driver/arguments.h"

#include <cmath>

#include "app/driver/driver.h"
#include "engine/core/text.h"

namespace driver {

std::string Joined(const std::vector<std::string>& args, std::size_t from) {
  std::string joined;
  for (std::size_t i = from; i < args.size(); ++i) joined += (i > from ? " " : "") + args[i];
  return joined;
}

double NumberIn(const std::string& text, double min, double max, const std::string& what) {
  auto value = engine::ParseDouble(text);
  // NaN needs the isfinite test: both comparisons are false for it, so the range alone would let
  // it through.
  if (!value || !std::isfinite(*value) || *value < min || *value > max)
    throw CommandError("not " + what + " (a number from " + engine::ToText(min) + " to " +
                       engine::ToText(max) + "): " + text);
  return *value;
}

int Count(const std::string& text, const std::string& what) {
  auto n = engine::ParseInt(text);
  if (!n || *n < 0) throw CommandError("not " + what + ": " + text);
  return *n;
}

}  // namespace driver
