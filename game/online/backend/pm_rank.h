#pragma once
// Leaderboard rows and boards as the client keeps them in memory.
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace QuarnelFW {

struct PMRank {
  std::string sid;
  int64_t ceng = 0;
  int pm = 0;
  int64_t group = 0;
  std::string icon, iconk, nickname, ext1, ext2;
  int time = 0;
  int pmType = 0;
  int end = 0;
  std::string country, continuet;

  PMRank() = default;
  explicit PMRank(const nlohmann::json& token) { SetData(token); }
  // Reads every member of a row; a missing "pm_paiming" reads as 999999. Null does nothing.
  void SetData(const nlohmann::json& token);
};

struct PMData {
  std::optional<std::vector<std::shared_ptr<PMRank>>> rankList;
  std::shared_ptr<PMRank> myRank;
  int64_t sum = 0;

  // The player's rows become the myRank object itself; then sorted by score and numbered.
  void ReSort();
  // Sorts by score, highest first, and numbers from 1 (the player's number into myRank).
  void SortAndNumber();
};

}  // namespace QuarnelFW
