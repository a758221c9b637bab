/*
 * Turns a PlayerData into the save file's bytes and back. Writer and Reader have matching Put and
 * Get overloads, and both directions walk the record through PlayerData::VisitFields, so that one
 * list fixes the field order. Encoding appends the checksum last; decoding checks it first, then
 * the header, then the fields. Reader signals bad input by throwing Malformed, which
 * DecodePlayerData turns into an empty result.
 */
#include "game/core/player_data_codec.h"

#include <bit>
#include <map>
#include <string>

#include "engine/platform/digest.h"

namespace {

constexpr uint8_t kMark[8] = {'L', 'U', 'N', 'C', 'H', 'B', 'O', 'X'};
// Decoding accepts this number only, so raising it makes existing saves unreadable.
constexpr uint32_t kFormatVersion = 1;
constexpr const char* kTypeName = "PlayerData";
// Far above anything a player can gather; a larger length means the file is not ours.
constexpr uint32_t kMaxStringBytes = 1 << 20;
constexpr uint32_t kMaxCount = 1 << 20;

class Writer {
 public:
  std::vector<uint8_t> bytes;

  void Unsigned(uint64_t value, int size) {
    // Low byte first: 258 in four bytes becomes 2, 1, 0, 0.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
  }
  void Put(bool v) { Unsigned(v ? 1 : 0, 1); }
  // A spriteIndex of -1 is written as four bytes of 255; the int32_t cast in Get brings it back as
  // -1.
  void Put(int v) { Unsigned(static_cast<uint32_t>(v), 4); }
  void Put(int64_t v) { Unsigned(static_cast<uint64_t>(v), 8); }
  // The bit pattern is stored, not a rounded number, so floats and doubles come back exactly.
  void Put(float v) { Unsigned(std::bit_cast<uint32_t>(v), 4); }
  void Put(double v) { Unsigned(std::bit_cast<uint64_t>(v), 8); }
  void Put(const std::string& v) {
    Count(v.size());
    bytes.insert(bytes.end(), v.begin(), v.end());
  }
  void Put(const AAA& v) {
    Put(v.x);
    Put(v.y);
    Put(v.z);
  }
  void Put(const BoxSpriteData& v) {
    Put(v.spriteIndex);
    Put(v.Pos);
    Put(v.SclaePos);
  }
  template <class T>
  void Put(const std::vector<T>& v) {
    Count(v.size());
    for (const T& item : v) Put(item);
  }
  template <class K, class V>
  void Put(const std::map<K, V>& m) {
    Count(m.size());
    for (const auto& [key, value] : m) {
      Put(key);
      Put(value);
    }
  }

 private:
  void Count(size_t n) { Unsigned(static_cast<uint32_t>(n), 4); }
};

struct Malformed {};

class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t remaining() const { return bytes_.size() - at_; }

  uint64_t Unsigned(int size) {
    Need(static_cast<size_t>(size));
    uint64_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint64_t>(bytes_[at_++]) << (8 * i);
    return value;
  }
  void Get(bool& v) {
    uint64_t b = Unsigned(1);
    if (b > 1) throw Malformed{};
    v = b == 1;
  }
  void Get(int& v) { v = static_cast<int32_t>(Unsigned(4)); }
  void Get(int64_t& v) { v = static_cast<int64_t>(Unsigned(8)); }
  void Get(float& v) { v = std::bit_cast<float>(static_cast<uint32_t>(Unsigned(4))); }
  void Get(double& v) { v = std::bit_cast<double>(Unsigned(8)); }
  void Get(std::string& v) {
    uint32_t n = Count(kMaxStringBytes);
    // Count has already checked that n bytes remain, so this stays inside the span.
    v.assign(reinterpret_cast<const char*>(bytes_.data() + at_), n);
    at_ += n;
  }
  void Get(AAA& v) {
    Get(v.x);
    Get(v.y);
    Get(v.z);
  }
  void Get(BoxSpriteData& v) {
    Get(v.spriteIndex);
    Get(v.Pos);
    Get(v.SclaePos);
  }
  template <class T>
  void Get(std::vector<T>& v) {
    uint32_t n = Count(kMaxCount);
    v.clear();
    for (uint32_t i = 0; i < n; ++i) Get(v.emplace_back());
  }
  template <class K, class V>
  void Get(std::map<K, V>& m) {
    uint32_t n = Count(kMaxCount);
    m.clear();
    for (uint32_t i = 0; i < n; ++i) {
      K key{};
      Get(key);
      V value{};
      Get(value);
      // Keys are written in order and once each; anything else is not our file.
      if (!m.empty() && !(m.rbegin()->first < key)) throw Malformed{};
      // Keys arrive in ascending order, so the end is the right hint and insertion needs no
      // search.
      m.emplace_hint(m.end(), key, std::move(value));
    }
  }

 private:
  void Need(size_t n) const {
    // Comparing with the bytes left, instead of adding n to at_, can't overflow.
    if (remaining() < n) throw Malformed{};
  }
  // A count above the cap, or above the bytes left (every item takes at least one), is absurd.
  uint32_t Count(uint32_t cap) {
    uint32_t n = static_cast<uint32_t>(Unsigned(4));
    if (n > cap || n > remaining()) throw Malformed{};
    return n;
  }

  std::span<const uint8_t> bytes_;
  size_t at_ = 0;
};

}  // namespace

std::vector<uint8_t> EncodePlayerData(const PlayerData& record) {
  Writer w;
  w.bytes.assign(std::begin(kMark), std::end(kMark));
  w.Unsigned(kFormatVersion, 4);
  // The explicit std::string matters: a bare const char* would convert to bool and pick that
  // overload.
  w.Put(std::string(kTypeName));
  PlayerData::VisitFields(record, [&w](const char*, const auto& field) { w.Put(field); });
  // The checksum is computed before Unsigned appends it, so it covers everything except itself.
  w.Unsigned(engine::Digest::Crc32(w.bytes), 4);
  // A member of a local isn't moved implicitly; without std::move the whole buffer would be
  // copied.
  return std::move(w.bytes);
}

std::optional<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes) {
  // The minimum is 16 bytes: 8 of mark, 4 of version and 4 of checksum. It also keeps the first
  // and last calls below within range.
  if (bytes.size() < sizeof kMark + 8) return std::nullopt;
  auto body = bytes.first(bytes.size() - 4);
  Reader crc(bytes.last(4));
  if (crc.Unsigned(4) != engine::Digest::Crc32(body)) return std::nullopt;
  try {
    Reader r(body);
    for (uint8_t expected : kMark)
      if (r.Unsigned(1) != expected) return std::nullopt;
    if (r.Unsigned(4) != kFormatVersion) return std::nullopt;
    std::string type;
    r.Get(type);
    if (type != kTypeName) return std::nullopt;
    PlayerData record;
    PlayerData::VisitFields(record, [&r](const char*, auto& field) { r.Get(field); });
    // Bytes left after the last field mean a different layout, even when the checksum matches.
    if (r.remaining() != 0) return std::nullopt;
    return record;
  } catch (const Malformed&) {
    return std::nullopt;
  }
}
