/*
 * Static helpers that turn strings, times, numbers and plane points into checked or formatted
 * results. No function stores a result for a later call, so they can be used in any order. The
 * date checks run a strict parser first and compare with the local clock only when it succeeds.
 * The outline test is built on the segment intersection, and the clock formats share one padding
 * helper. The level list is read from the resource folder on each call.
 */
#include "game/core/tool.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <regex>
#include <utility>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/platform/clock.h"
#include "game/core/data_path.h"

namespace {

struct Stamp {
  int year, month, day, hour, minute, second;
};

// Century years count only when divisible by 400: 2000 is a leap year, 1900 is not.
bool IsLeap(int y) {
  return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// `m` must be 1 to 12, because it indexes the table directly; ParseStamp checks the month before
// it calls this.
int DaysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// "yyyy-MM-dd-HH:mm:ss", exactly, with a real date and time.
std::optional<Stamp> ParseStamp(const std::string& s) {
  // In the pattern 'd' stands for one digit and every other character must match itself. sizeof
  // also counts the closing null, hence the - 1 below, which leaves 19 characters.
  static const char pattern[] = "dddd-dd-dd-dd:dd:dd";
  if (s.size() != sizeof pattern - 1) return std::nullopt;
  for (size_t i = 0; i < s.size(); ++i) {
    bool digit = s[i] >= '0' && s[i] <= '9';
    if (pattern[i] == 'd' ? !digit : s[i] != pattern[i]) return std::nullopt;
  }
  // stoi cannot throw here: the loop has proved that these fields hold only digits, and none is
  // longer than four.
  auto num = [&](size_t at, size_t len) { return std::stoi(s.substr(at, len)); };
  Stamp t{num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2)};
  // The month range must be tested before DaysInMonth uses it as an index. A day such as
  // 2023-02-29 fails here. Hour, minute and second need no lower bound, since digits alone cannot
  // form a negative number.
  if (t.year < 1 || t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  return t;
}

// An empty stamp returns without a log entry, so a date that was never set makes no noise; only
// malformed text is reported.
std::optional<Stamp> ReadStampOrLog(const std::string& date) {
  if (date.empty()) return std::nullopt;
  auto stamp = ParseStamp(date);
  if (!stamp) engine::Log::Warning("Tool: date stamp \"" + date + "\" is not yyyy-MM-dd-HH:mm:ss");
  return stamp;
}

// Pads but never cuts: 5 gives "05" and 123 gives "123". The buffer has room for the longest
// int64_t with its sign.
std::string TwoDigits(int64_t v) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
  return buf;
}

// Rounds to `places` decimals, halves to even.
double RoundHalfEven(double value, int places) {
  // A negative `places` counts as 0, so the scale is at least 1.
  double scale = std::pow(10.0, std::max(places, 0));
  // nearbyint follows the thread's current rounding mode, so the mode is set for this one call and
  // then put back for other code. With one place, 0.25 becomes 2.5, rounds to 2 and returns 0.2.
  int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  double r = std::nearbyint(value * scale) / scale;
  std::fesetround(mode);
  return r;
}

// "." matches line breaks too, as in a single-line pattern.
std::string DotMatchesAll(const std::string& pattern) {
  std::string out;
  // Only a bare dot is rewritten: "a.b" becomes "a[\s\S]b", while "\." and "[.]" keep their
  // literal dot.
  bool escaped = false, inClass = false;
  for (char c : pattern) {
    // The escape test comes first, so an escaped bracket neither opens nor closes a character
    // class.
    if (escaped) {
      out += c;
      escaped = false;
    } else if (c == '\\') {
      out += c;
      escaped = true;
    } else if (inClass) {
      out += c;
      inClass = c != ']';
    } else if (c == '[') {
      out += c;
      inClass = true;
    } else if (c == '.') {
      out += "[\\s\\S]";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

bool Tool::IsToday(const std::string& date) {
  auto stamp = ReadStampOrLog(date);
  if (!stamp) return false;
  // The clock is read once, so year, month and day belong to the same instant even around
  // midnight.
  engine::LocalTime now = engine::Clock::Local();
  return stamp->year == now.year && stamp->month == now.month && stamp->day == now.day;
}

bool Tool::IsToMonth(const std::string& date) {
  auto stamp = ReadStampOrLog(date);
  if (!stamp) return false;
  engine::LocalTime now = engine::Clock::Local();
  return stamp->year == now.year && stamp->month == now.month;
}

int64_t Tool::GetDateTimeNow() {
  return engine::Clock::UnixSeconds();
}

std::string Tool::ConvertLongToDateTime(int64_t timeStamp) {
  engine::LocalTime t = engine::Clock::ToLocal(timeStamp);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buf;
}

std::string Tool::RemoveNumber(const std::string& key) {
  std::string out;
  // Only ASCII digits are dropped. The bytes of multi-byte UTF-8 characters lie outside '0' to '9'
  // and pass through unchanged.
  std::copy_if(key.begin(), key.end(), std::back_inserter(out), [](char c) { return c < '0' || c > '9'; });
  return out;
}

std::string Tool::RemoveNotNumber(const std::string& key) {
  std::string out;
  std::copy_if(key.begin(), key.end(), std::back_inserter(out), [](char c) { return c >= '0' && c <= '9'; });
  return out.empty() ? "0" : out;
}

std::string Tool::NumberFormat(double num) {
  return (num < 10 ? "0" : "") + engine::ToText(num);
}

int Tool::GetIntersection(const engine::Vector3& a, const engine::Vector3& b, const engine::Vector3& c,
                          const engine::Vector3& d, engine::Vector3& intersection) {
  auto same = [](const engine::Vector3& p, const engine::Vector3& q) { return p.x == q.x && p.y == q.y; };
  if (same(a, b) || same(c, d)) return 0;  // a segment without length
  // The cross product of the two directions. It is zero for parallel lines, so segments that
  // overlap on one line also return 0.
  float denom = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
  if (denom == 0) return 0;
  // `t` and `u` are the positions of the meeting point along a-b and c-d, 0 at the first point and
  // 1 at the second. For (0,0)-(4,0) and (1,-1)-(1,1) denom is 8, t is 2/8 = 0.25 and u is 4/8 =
  // 0.5, so the lines meet at (1,0).
  float t = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / denom;
  float u = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / denom;
  // Written for the result -1 as well; both returns of 0 leave the caller's value untouched.
  intersection = {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0};
  return t >= 0 && t <= 1 && u >= 0 && u <= 1 ? 1 : -1;
}

bool Tool::GetRectLineIntersect(const std::vector<engine::Vector3>& corners,
                                const std::vector<engine::Vector3>& corners1) {
  engine::Vector3 hit;
  // The modulo joins the last corner to the first. Touching ends count as a hit because t and u
  // include 0 and 1. An outline lying wholly inside the other gives false, as no edges meet.
  for (size_t i = 0; i < corners.size(); ++i)
    for (size_t j = 0; j < corners1.size(); ++j)
      if (GetIntersection(corners[i], corners[(i + 1) % corners.size()], corners1[j],
                          corners1[(j + 1) % corners1.size()], hit) == 1)
        return true;
  return false;
}

bool Tool::IsPointInPolygon(const engine::Vector3& p, const std::vector<engine::Vector3>& vertexs) {
  // Counts the edges hit by a ray running from `p` towards larger x; an odd count means inside.
  // For the square from (0,0) to (4,4) and the point (2,2), only the edge at x = 4 counts.
  int crossings = 0;
  for (size_t i = 0; i < vertexs.size(); ++i) {
    const engine::Vector3& u = vertexs[i];
    const engine::Vector3& v = vertexs[(i + 1) % vertexs.size()];
    // Each edge includes its lower end and excludes its upper one, so a corner level with `p` is
    // not counted twice where the outline passes through it. Horizontal edges never straddle,
    // which keeps the division below from dividing by zero.
    bool straddles = (u.y <= p.y && p.y < v.y) || (v.y <= p.y && p.y < u.y);
    if (!straddles) continue;
    float x = u.x + (p.y - u.y) * (v.x - u.x) / (v.y - u.y);
    if (x > p.x) ++crossings;
  }
  return crossings % 2 == 1;
}

bool Tool::CheckEmail(const std::string& email) {
  static const std::regex pattern(R"(([a-zA-Z0-9_\.\-])+\@(([a-zA-Z0-9\-])+\.)+([a-zA-Z0-9]{2,5})+)");
  std::smatch match;
  // The search can match a part of a longer text, so the match must also equal the whole string.
  return std::regex_search(email, match, pattern) && match.str(0) == email;
}

std::vector<std::string> Tool::GetPathPoint(const std::string& value, const std::string& regx) {
  std::vector<std::string> out;
  if (std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c); })) return out;
  // The iterator refers to the regex, so it must be a named object that outlives the loop. An
  // invalid pattern throws std::regex_error, but only for a value that is not blank.
  std::regex pattern(DotMatchesAll(regx));
  for (std::sregex_iterator it(value.begin(), value.end(), pattern), end; it != end; ++it)
    out.push_back(it->str(0));
  return out;
}

bool Tool::CheckNickName(const std::string& name) {
  if (name.empty()) return false;
  for (size_t i = 0; i < name.size();) {
    // Unsigned, because a signed char would turn bytes from 0x80 up into negative numbers and
    // defeat the range tests.
    unsigned char c = name[i];
    if (c < 0x80) {
      if (!std::isalnum(c)) return false;
      ++i;
      continue;
    }
    // The ideographs U+4E00..U+9FA5 are three-byte sequences.
    if ((c & 0xF0) != 0xE0 || i + 2 >= name.size()) return false;
    unsigned char c1 = name[i + 1], c2 = name[i + 2];
    if ((c1 & 0xC0) != 0x80 || (c2 & 0xC0) != 0x80) return false;
    // Joins 4, 6 and 6 payload bits: E4 B8 80 gives 0x4000 + 0xE00 + 0 = 0x4E00, the first
    // accepted ideograph.
    unsigned cp = ((c & 0x0F) << 12) | ((c1 & 0x3F) << 6) | (c2 & 0x3F);
    if (cp < 0x4E00 || cp > 0x9FA5) return false;
    i += 3;
  }
  return true;
}

// Hours are neither padded nor wrapped at a day: 90000 gives "25:00:00".
std::string Tool::GetTimeFormat(int64_t second) {
  return std::to_string(second / 3600) + ":" + TwoDigits(second % 3600 / 60) + ":" + TwoDigits(second % 60);
}

// Minutes run on past the hour: 3725 gives "62:05".
std::string Tool::GetTimeFormat2(int64_t second) {
  return std::to_string(second / 60) + ":" + TwoDigits(second % 60);
}

int Tool::GetRewardCoin(int rank) {
  struct Band {
    int upTo, coins;
  };
  // The rows must stay in ascending order of `upTo`, since the first match wins and each row
  // starts where the previous one ends. Rank 4 falls in the row up to 10 and gives 1500; rank 1001
  // passes them all and gives 0.
  static const Band bands[] = {{1, 10000}, {2, 5000},  {3, 3000},  {10, 1500}, {20, 1000},
                               {50, 700},  {100, 400}, {200, 200}, {500, 100}, {1000, 50}};
  if (rank < 1) return 0;
  for (const Band& b : bands)
    if (rank <= b.upTo) return b.coins;
  return 0;
}

std::vector<std::string> Tool::GetStringSplit(const std::string& targetStr,
                                              const std::vector<std::string>& splits) {
  std::vector<std::string> parts;
  std::string part;
  for (size_t i = 0; i < targetStr.size();) {
    // The first separator in list order wins, not the longest: with "-" before "->", the text
    // "a->b" splits into "a" and ">b". Empty separators are skipped because they would match
    // everywhere without moving `i` forward.
    auto sep = std::find_if(splits.begin(), splits.end(), [&](const std::string& s) {
      return !s.empty() && targetStr.compare(i, s.size(), s) == 0;
    });
    if (sep == splits.end()) {
      part += targetStr[i++];
      continue;
    }
    // Empty parts are dropped, so "a,,b" split at "," gives two parts. The exchange also empties
    // `part` for the next one.
    if (!part.empty()) parts.push_back(std::exchange(part, {}));
    i += sep->size();
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string Tool::GetRewardFormat(double reward, int decimalPlaces) {
  struct Unit {
    double size;
    const char* suffix;
  };
  // Ordered from the largest unit down, so the first fit is the right one: 1234567 with two places
  // is divided by 1e6 and rounded to 1.23 before "M" is added.
  static const Unit units[] = {{1e9, "B"}, {1e6, "M"}, {1e3, "K"}};
  if (reward < 1000) return engine::ToText(RoundHalfEven(reward, decimalPlaces));
  if (reward >= 1e12) return engine::ToText(RoundHalfEven(reward / 1e12, decimalPlaces)) + "T";
  for (const Unit& u : units)
    if (reward >= u.size) return engine::ToText(RoundHalfEven(reward / u.size, decimalPlaces)) + u.suffix;
  // Only NaN gets here, as it fails every comparison above.
  return engine::ToText(reward);
}

int Tool::GetDaysDifference(int64_t startTime, int64_t endTime) {
  return engine::Clock::ToLocal(endTime).day - engine::Clock::ToLocal(startTime).day;
}

std::vector<int> Tool::GetLocalLevel() {
  std::vector<int> levels;
  std::error_code ec;
  std::filesystem::path folder = engine::Resources::Root() / DataPath::LevelUIPath;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    if (entry.path().extension() != ".json") continue;
    std::string name = entry.path().stem().string();
    // The prefix is removed only at the start of the name; what remains must parse as an integer,
    // or the file is logged and left out.
    if (name.rfind(DataPath::UILevel, 0) == 0) name.erase(0, DataPath::UILevel.size());
    if (auto n = engine::ParseInt(name))
      levels.push_back(*n);
    else
      engine::Log::Warning("Tool.GetLocalLevel: " + entry.path().filename().string() +
                           " is not a level screen");
  }
  // Directory iteration has no defined order, so the numbers are sorted for the caller.
  std::sort(levels.begin(), levels.end());
  return levels;
}
