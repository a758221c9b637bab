#pragma once
// The pieces of the level files' texts, shared by the level-text reader and the retired
// editor's older layout: records cut at "$", fields at ",", vectors written "x|y|z".
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/types.h"

namespace level_text_fields {

// The text without the blanks (space, tab, CR, LF) at either end.
std::string_view Trim(std::string_view text);

// Every piece between separators, empty ones included: "a,,b" gives "a", "", "b"; "" gives "".
// The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Three numbers joined by "|" (blanks around each allowed); nullopt otherwise. Infinities and
// NaN parse; a caller that refuses them checks the result.
std::optional<engine::Vector3> ParseVector(std::string_view text);

}  // namespace level_text_fields
