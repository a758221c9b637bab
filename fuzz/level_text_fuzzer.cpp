// The level-text reader on any text: it either refuses the text or gives records that write
// back to a text which reads as the same records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/puzzle/levels/level_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  LevelTextResult read = ReadLevelText(text);
  LevelTextResult parsed = ParseLevelText(text);
  if (read.ok() && !parsed.ok()) std::abort();  // the checked reader accepts no more than the plain one
  if (!parsed.ok()) return 0;
  LevelTextResult again = ParseLevelText(WriteLevelText(parsed.records));
  if (!again.ok() || again.records.size() != parsed.records.size()) std::abort();
  return 0;
}
