#pragma once
// Lenient reads of reply members: the backend sends numbers either as numbers or as text.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace QuarnelFW {

// The member as an integer (a whole number within 64 bits, or text that is one); nullopt otherwise.
std::optional<int64_t> JsonInt(const nlohmann::json& object, const std::string& key);
// The member as text (numbers in decimal); nullopt when absent or of another kind.
std::optional<std::string> JsonText(const nlohmann::json& object, const std::string& key);

}  // namespace QuarnelFW
