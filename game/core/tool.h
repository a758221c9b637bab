#pragma once
// Shared helpers: date stamps and Unix time, digit filters, the two-digit level number used in
// analytics, plane geometry, text checks and number formats.
//
// Date stamps are "yyyy-MM-dd-HH:mm:ss" in local time; Unix time is whole seconds since
// 1970-01-01 00:00 UTC. The wall clock is engine::Clock.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/types.h"
#include "engine/platform/random.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

class Tool {
 public:
  // Whether the stamp's date is today's local date. An empty stamp, or one that is not in the
  // exact format, is false (the latter is logged).
  static bool IsToday(const std::string& date);
  // The same for year and month.
  static bool IsToMonth(const std::string& date);
  static int64_t GetDateTimeNow();
  // Unix seconds as local time "yyyy-MM-dd HH:mm:ss" (the zone offset of that instant).
  static std::string ConvertLongToDateTime(int64_t timeStamp);

  static std::string RemoveNumber(const std::string& key);
  // Only the digits, in order; "0" when there are none.
  static std::string RemoveNotNumber(const std::string& key);
  // The number's text with "0" in front below 10: 5 gives "05", 12 gives "12".
  static std::string NumberFormat(double num);

  // Intersection of line a-b with line c-d in the x-y plane: 0 when a pair of points
  // coincides or the lines are parallel, 1 when the point lies on both segments, -1 when
  // outside them. `intersection` gets the point of the lines when there is one.
  static int GetIntersection(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                             const engine::Vector3& d, engine::Vector3& intersection);
  // Whether an edge of one closed outline crosses an edge of the other.
  static bool GetRectLineIntersect(const std::vector<engine::Vector3>& corners,
                                   const std::vector<engine::Vector3>& corners1);
  static bool IsPointInPolygon(const engine::Vector3& p, const std::vector<engine::Vector3>& vertexs);
  // A new list in random order: each element in turn goes to a random place in the new list.
  template <class T>
  static std::vector<T> RandomSortList(const std::vector<T>& list) {
    std::vector<T> out;
    out.reserve(list.size());
    for (const T& item : list)
      out.insert(out.begin() + engine::Random::Range(0, static_cast<int>(out.size()) + 1), item);
    return out;
  }

  static bool CheckEmail(const std::string& email);
  // The texts of all matches of a pattern ("." also matches line breaks); none for blank text.
  static std::vector<std::string> GetPathPoint(const std::string& value, const std::string& regx);
  // Only CJK ideographs U+4E00..U+9FA5, Latin letters and digits, at least one.
  static bool CheckNickName(const std::string& name);
  // "1:02:05" for 3725 seconds; GetTimeFormat2: "2:05" for 125.
  static std::string GetTimeFormat(int64_t second);
  static std::string GetTimeFormat2(int64_t second);
  static int GetRewardCoin(int rank);
  static std::vector<std::string> GetStringSplit(const std::string& targetStr,
                                                 const std::vector<std::string>& splits);
  // Below 1000 the number rounded; then thousands "K", millions "M", billions "B", "T".
  static std::string GetRewardFormat(double reward, int decimalPlaces);
  static int GetDaysDifference(int64_t startTime, int64_t endTime);
  // The numbers of the level screen templates under DataPath::LevelUIPath.
  static std::vector<int> GetLocalLevel();

  // Text measures: the sum of the glyph advances in the text's font size and style.
  // GetTextLeng measures `str`, or the text's own string when `str` is empty.
  static float GetTextLeng(const engine::Text& text, const std::string& str = "");
  // The longest prefix of the text's string whose advances sum to at most `width`.
  static std::string StripLength(const engine::Text& text, float width);
  // The text's string, or when it is wider than `maxWidth` its longest prefix that fits in
  // `maxWidth` minus the suffix's width, followed by the suffix.
  static std::string StringEllipsis(const engine::Text& text, float maxWidth, const std::string& suffix);
  // World position of a character (the centre of its quad), or of a fragment (the midpoint
  // of its first and last characters). The text's own position when the index is 0, beyond
  // the text or draws nothing, or when the fragment is not found.
  static engine::Vector3 GetPosAtText(const engine::Canvas& canvas, const engine::Text& text, int charIndex);
  static engine::Vector3 GetPosAtText(const engine::Canvas& canvas, const engine::Text& text,
                                      const std::string& strFragment);
};
