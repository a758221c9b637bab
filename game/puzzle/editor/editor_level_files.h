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
// Both editors' refusal of a level file they cannot read (followed by the reason), and the
// warning of the first Save over such a file.
inline constexpr const char* kBadFileToast = "这个关卡的文件读取失败：";
inline constexpr const char* kAskReplaceToast = "这个关卡的文件没有读取成功，再按一次保存将覆盖它";

// The level folder; the assets' "Data" folder until SetLevelFolder names another.
std::string LevelFolder();
void SetLevelFolder(const std::string& folder);  // "" restores the default

// The level field's text as a level number: an optional sign and decimal digits only, nothing
// else around them; values below 1 become 1; above kMaxLevel, or anything else, gives nullopt.
std::optional<int> ParseLevelField(std::string_view text);

// "<folder>/Level<n>.txt".
std::string LevelFilePath(int level);

// The level file's text, or nullopt when there is none.
std::optional<std::string> ReadLevelFile(int level);

// Writes the text over the level file atomically. `original`, the file as the designer opened
// it, is first written to "<file>.bak" when given. Raises engine::FileError on failure (the
// level file is then untouched).
void SaveLevelFile(int level, const std::string& text, const std::optional<std::string>& original);

// Deletes what interrupted saves left in `folder`: the temporaries of "Level<n>.txt" and of
// its ".bak". Call it before the first save of the run. Returns how many went; what cannot be
// removed stays, with a warning in the log.
int RemoveStaleTemporaries(const std::string& folder);

}  // namespace editor_files
