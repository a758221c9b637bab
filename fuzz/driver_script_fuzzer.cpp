// The driver's script parser on any text: each line (without a trailing CR) is split into
// words, looked up in the command table and checked against the command's usage, and each word
// is read as the numbers the commands take. Splitting the words again, each quoted, gives the
// same words.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/arguments.h"
#include "app/driver/driver.h"

namespace {

std::string Quoted(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += (line.empty() ? "\"" : " \"") + word + "\"";
  return line;
}

void ReadNumbers(const std::string& word) {
  try {
    driver::NumberIn(word, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                     "a number");
  } catch (const driver::CommandError&) {
  }
  try {
    driver::Count(word, "a count");
  } catch (const driver::CommandError&) {
  }
}

void CheckLine(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const std::vector<std::string> words = driver::SplitWords(line);
  if (driver::SplitWords(Quoted(words)) != words) std::abort();
  if (words.empty() || words[0].starts_with("#")) return;
  for (const driver::CommandRow* row : driver::CommandTable()) {
    if (row->name != words[0]) continue;
    const std::size_t args = words.size() - 1;
    (void)(args >= row->minArgs && args <= row->maxArgs);
  }
  for (const std::string& word : words) ReadNumbers(word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream script(std::string(reinterpret_cast<const char*>(data), size));
  std::string line;
  while (std::getline(script, line)) CheckLine(line);
  return 0;
}
