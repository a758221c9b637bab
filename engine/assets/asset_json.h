#pragma once
// Reading the JSON text of an asset file. Every fault -- bad syntax, a number too large for a
// double, nesting deeper than kMaxAssetJsonDepth -- raises AssetError naming the file, the JSON
// path at which the reader stopped, and the line and column.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

using Json = nlohmann::json;

// Far deeper than any hand-made template; deeper text is damage, and refusing it keeps the
// recursive code that walks a document (copies, dumps, tree builders) within its stack.
inline constexpr int kMaxAssetJsonDepth = 512;

Json ParseAssetJson(const std::string& text, const std::string& source);

// A JSON pointer ("/children/0/name") for the given steps; very long paths keep their two ends.
std::string JsonPathText(const std::vector<std::string>& steps);

}  // namespace engine
