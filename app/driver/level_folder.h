#pragma once
// A designer's folder of level texts for the game itself: each Level<N>.txt there stands in
// for the shipped level text "Data/Level<N>" while the host runs; numbers the folder does not
// hold keep the shipped text.
#include <string>
#include <vector>

namespace driver {

class LevelFolderTexts {
 public:
  // Reads every Level<N>.txt of the folder now; std::runtime_error when it is no folder or a
  // file there is far too large for a level text.
  explicit LevelFolderTexts(const std::string& folder);
  // The shipped texts come back.
  ~LevelFolderTexts();
  LevelFolderTexts(const LevelFolderTexts&) = delete;
  LevelFolderTexts& operator=(const LevelFolderTexts&) = delete;

  // The resource paths now served from the folder ("Data/Level12"), in number order.
  const std::vector<std::string>& paths() const { return paths_; }

 private:
  std::vector<std::string> paths_;
};

}  // namespace driver
