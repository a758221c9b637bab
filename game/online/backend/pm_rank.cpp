/*
 * Fills leaderboard rows from JSON and ranks them in memory. Numbers come from the position after
 * sorting, so they overwrite the rank read from the reply.
 */
#include "game/online/backend/pm_rank.h"

#include <algorithm>

#include "game/online/backend/json_read.h"

namespace QuarnelFW {

void PMRank::SetData(const nlohmann::json& token) {
  if (token.is_null()) return;
  auto text = [&](const char* key) { return JsonText(token, key).value_or(""); };
  auto number = [&](const char* key) { return JsonInt(token, key).value_or(0); };
  sid = text("pm_sid");
  ceng = number("pm_ceng");
  pm = static_cast<int>(JsonInt(token, "pm_paiming").value_or(999999));
  group = number("pm_group");
  icon = text("pm_icon");
  iconk = text("pm_iconk");
  nickname = text("pm_nickname");
  ext1 = text("pm_ext1");
  ext2 = text("pm_ext2");
  time = static_cast<int>(number("pm_time"));
  pmType = static_cast<int>(number("pm_type"));
  end = static_cast<int>(number("pm_end"));
  country = text("pm_country");
  continuet = text("pm_continent");
}

void PMData::SortAndNumber() {
  if (!rankList) return;
  // std::sort is not stable: rows with equal scores may land in either order, and still get
  // different numbers.
  std::sort(rankList->begin(), rankList->end(),
            [](const auto& a, const auto& b) { return a->ceng > b->ceng; });
  for (size_t i = 0; i < rankList->size(); ++i) {
    (*rankList)[i]->pm = static_cast<int>(i + 1);
    // myRank may be a separate object from the row, so the number is copied; a player not in the
    // list keeps the old one.
    if (myRank && (*rankList)[i]->sid == myRank->sid) myRank->pm = (*rankList)[i]->pm;
  }
}

void PMData::ReSort() {
  // Sharing the object lets a score changed in myRank count in the sort: 50 there replaces an
  // older 30 in the row.
  if (rankList && myRank)
    for (auto& row : *rankList)
      if (row->sid == myRank->sid) row = myRank;
  SortAndNumber();
}

}  // namespace QuarnelFW
