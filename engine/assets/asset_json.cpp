/*
 * Parses asset text into a JSON document while tracking the place being read, so a failure can be
 * reported with its path, line and column. ParseAssetJson gives the library's event parser a
 * LocatingBuilder, which writes values straight into the result through a stack of open
 * containers. On an error, Fail turns that stack into a path and the byte offset into a line and
 * column, then leaves the parser by exception.
 */
#include "engine/assets/asset_json.h"

#include <algorithm>

#include "engine/assets/asset_error.h"

namespace engine {
namespace {

// The byte at which the text's nesting first goes deeper than `limit` (strings skipped).
std::size_t OffsetBeyondDepth(const std::string& text, int limit) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // A backslash protects just the next character, so an escaped quote does not end the string,
      // while the quote after a double backslash does.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > limit) return i;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return text.size();
}

// Builds the document like the library's own reader, and knows at every moment where it is,
// so that an error can say so.
class LocatingBuilder {
 public:
  LocatingBuilder(Json& root, const std::string& text, const std::string& source)
      : root_(root), text_(text), source_(source) {}

  bool null() { return Put(Json(nullptr)); }
  bool boolean(bool value) { return Put(Json(value)); }
  bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
  bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Put(Json(value)); }
  bool string(Json::string_t& value) { return Put(Json(std::move(value))); }
  bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) { return Open(Json::object()); }
  bool start_array(std::size_t) { return Open(Json::array()); }
  bool key(Json::string_t& name) {
    open_.back().key = name;
    open_.back().hasKey = true;
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool parse_error(std::size_t position, const std::string&, const Json::exception& e) {
    Fail(e.what(), position);
  }

 private:
  // The container pointer stays valid while the level is open, because its parent gets no further
  // element until the level closes.
  struct Level {
    Json* container;
    std::string key;  // objects: the member being read
    bool hasKey = false;
    std::size_t count = 0;  // arrays: elements begun so far
  };

  // Where the value being read goes.
  Json* Slot() {
    if (open_.empty()) return &root_;
    Level& top = open_.back();
    if (top.container->is_array()) {
      ++top.count;
      top.container->push_back(Json());
      return &top.container->back();
    }
    // A repeated key finds the same slot again, so the later value replaces the earlier one.
    return &(*top.container)[top.key];
  }
  bool Put(Json value) {
    *Slot() = std::move(value);
    return true;
  }
  bool Open(Json container) {
    // Checked before Slot counts the new element, so the path in the error still names the right
    // one. The opening event carries no offset, hence the second scan of the text.
    if (static_cast<int>(open_.size()) >= kMaxAssetJsonDepth)
      Fail("nested deeper than " + std::to_string(kMaxAssetJsonDepth) + " levels",
           OffsetBeyondDepth(text_, kMaxAssetJsonDepth));
    Json* slot = Slot();
    *slot = std::move(container);
    open_.push_back(Level{slot, {}, false, 0});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  // The path to the value being read: an enclosing array names the element that holds the
  // next level, the innermost one the element it is reading.
  std::vector<std::string> Steps() const {
    // For [[1,2],[3,x the path is /1/1: the outer array has begun two elements, including the open
    // inner array, while the inner count of 1 does not yet include x.
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < open_.size(); ++i) {
      const Level& level = open_[i];
      bool innermost = i + 1 == open_.size();
      if (level.container->is_array())
        steps.push_back(std::to_string(innermost ? level.count : level.count - 1));
      else if (level.hasKey)
        steps.push_back(level.key);
    }
    return steps;
  }

  [[noreturn]] void Fail(const std::string& what, std::size_t position) const {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < std::min(position, text_.size()); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
    std::string path = JsonPathText(Steps());
    throw AssetError(source_ + (path.empty() ? "" : " at " + path) + " (line " + std::to_string(line) +
                     ", column " + std::to_string(column) + "): " + what);
  }

  Json& root_;
  const std::string& text_;
  const std::string& source_;
  std::vector<Level> open_;
};

}  // namespace

Json ParseAssetJson(const std::string& text, const std::string& source) {
  Json document;
  LocatingBuilder builder(document, text, source);
  Json::sax_parse(text, &builder);
  return document;
}

std::string JsonPathText(const std::vector<std::string>& steps) {
  constexpr std::size_t kEnds = 8;
  std::string out;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Up to 24 steps are written in full. With 30, steps 0 to 7 appear, then a note for 14 steps;
    // i becomes 21 and the loop's increment resumes at 22, leaving the last 8.
    if (steps.size() > 3 * kEnds && i == kEnds) {
      out += "/…(" + std::to_string(steps.size() - 2 * kEnds) + " steps)…";
      i = steps.size() - kEnds - 1;
      continue;
    }
    out += "/" + steps[i];
  }
  return out;
}

}  // namespace engine
