#pragma once
// The persistent data folder: saves, caches and downloads live here. It is, in this order of
// precedence, the folder given to Set (the executable's --data-dir), $LUNCHBOX_DATA_DIR,
// $XDG_DATA_HOME/lunchbox, or ~/.local/share/lunchbox. It is created on first use.
#include <string>

namespace engine {

class DataFolder {
 public:
  // The folder's path, without a trailing "/". Raises FileError when it cannot be created.
  static std::string Path();
  static void Set(const std::string& path);
  // Forgets a folder given to Set, so that the environment decides again.
  static void Reset();
};

}  // namespace engine
