#pragma once
// The driver's command list as docs/architecture.md gives it, and as the driver's own table
// has it, each row "usage what" with its blanks folded, so that a test can hold the notes to
// the table.
#include <sstream>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "support/file_text.h"

namespace testing_support {

inline std::string FoldBlanks(const std::string& line) {
  std::istringstream words(line);
  std::string word, folded;
  while (words >> word) folded += (folded.empty() ? "" : " ") + word;
  return folded;
}

// The rows of the fenced block that follows the first line of the notes containing `lead`;
// empty when there is no such line or block.
inline std::vector<std::string> DocumentedCommands(const std::string& lead) {
  std::istringstream notes(FileText(LUNCHBOX_SOURCE_DIR "/docs/architecture.md"));
  std::string line;
  while (std::getline(notes, line) && line.find(lead) == std::string::npos) {
  }
  while (std::getline(notes, line) && line.rfind("```", 0) != 0) {
  }
  std::vector<std::string> rows;
  while (std::getline(notes, line) && line.rfind("```", 0) != 0)
    if (!FoldBlanks(line).empty()) rows.push_back(FoldBlanks(line));
  return rows;
}

// The driver's table as `help` prints it, by name, blanks folded.
inline std::vector<std::string> TableCommands() {
  std::vector<std::string> rows;
  for (const driver::CommandRow* row : driver::CommandTable())
    rows.push_back(FoldBlanks(row->usage() + " " + row->what));
  return rows;
}

}  // namespace testing_support
