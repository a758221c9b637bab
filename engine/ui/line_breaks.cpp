#include "engine/ui/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>

namespace engine {
namespace {

// The line-break iterator of this thread (an iterator serves one text at a time), made once:
// making one loads the rules and dictionaries.
icu::BreakIterator* LineIterator() {
  thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> made(
        icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status)) made.reset();
    return made;
  }();
  return iterator.get();
}

}  // namespace

std::vector<bool> LineStartsAllowed(std::u32string_view text) {
  std::vector<bool> allowed(text.size() + 1, false);
  allowed[text.size()] = true;
  icu::BreakIterator* iterator = LineIterator();
  if (!iterator || text.empty()) return allowed;
  // The iterator answers in UTF-16 offsets: note where each character starts.
  icu::UnicodeString utf16;
  std::vector<int32_t> characterAt;  // UTF-16 offset -> character index
  for (size_t i = 0; i < text.size(); ++i) {
    const int32_t offset = utf16.length();
    utf16.append(static_cast<UChar32>(text[i]));
    characterAt.resize(static_cast<size_t>(utf16.length()) + 1, -1);
    characterAt[static_cast<size_t>(offset)] = static_cast<int32_t>(i);
  }
  characterAt[static_cast<size_t>(utf16.length())] = static_cast<int32_t>(text.size());
  iterator->setText(utf16);
  for (int32_t p = iterator->next(); p != icu::BreakIterator::DONE; p = iterator->next()) {
    const int32_t character = characterAt[static_cast<size_t>(p)];
    if (character > 0) allowed[static_cast<size_t>(character)] = true;
  }
  iterator->setText(icu::UnicodeString());  // drop this text's copy
  return allowed;
}

}  // namespace engine
