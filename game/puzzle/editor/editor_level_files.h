#pragma once
// Where the level editor keeps its level files, and how it writes them. The folder is the
// game's own level folder (the assets' "Data") unless the editor was started with another
// one. A file's name is built from a parsed level number only, never from the typed text.
#include <optional>
#include <string>
#include <string_view>

namespace editor_files {

// The highest level number the editor accepts.
inline constexpr int kMaxLevel = 9999;

// Both editors' toasts: a level file could not be written (followed by the file's path), a level
// has no file to read, and a level cannot be saved without a box or without a food.
inline constexpr const char* kSaveFailedToast = "保存失败：";
inline constexpr const char* kNoFileToast = "这个关卡没有数据不能读取，请配置关卡";
inline constexpr const char* kNoBoxToast = "保存数据失败，不能没有盒子";
inline constexpr const char* kNoFoodToast = "保存数据失败，不能没有物件";

// The level folder; the assets' "Data" folder until SetLevelFolder names another.
std::string LevelFolder();
void SetLevelFolder(const std::string& folder);  // "" restores the default

// The level field's text as a level number: an optional sign and decimal digits only, nothing
// else around them; values below 1 become 1; above kMaxLevel, or anything else, gives nullopt.
std::optional<int> ParseLevelField(std::string_view text);

// "<folder>/Level<n>.txt".
std::string LevelFilePath(int level);

// Writes the text over the level file atomically; an existing file is first copied to
// "<file>.bak". Raises engine::FileError on failure (the old file is then untouched).
void SaveLevelFile(int level, const std::string& text);

}  // namespace editor_files
