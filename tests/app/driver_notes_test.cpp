// The architecture notes list the driver's commands; the list is held to the driver's own
// table, so that a command added, renamed or reworded there cannot leave the notes behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/documented_commands.h"

using testing_support::DocumentedCommands;
using testing_support::TableCommands;

namespace {

std::string Lines(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

}  // namespace

TEST(DriverNotesTest, ArchitectureNotesListEveryDriverCommandAsHelpPrintsIt) {
  std::vector<std::string> documented = DocumentedCommands("`help` prints the table of commands");
  ASSERT_FALSE(documented.empty()) << "docs/architecture.md has no command list after \"`help` prints\"";
#ifdef LUNCHBOX_DESKTOP
  const std::vector<std::string> desktop = DocumentedCommands("The desktop build adds:");
  ASSERT_FALSE(desktop.empty()) << "docs/architecture.md has no desktop command list";
  documented.insert(documented.end(), desktop.begin(), desktop.end());
#endif
  std::sort(documented.begin(), documented.end());
  std::vector<std::string> table = TableCommands();
  std::sort(table.begin(), table.end());
  EXPECT_EQ(Lines(documented), Lines(table))
      << "docs/architecture.md's command list differs from the driver's table: put there what "
         "`lunchbox --headless` prints for `help` (and the desktop-only rows below it)";
}
