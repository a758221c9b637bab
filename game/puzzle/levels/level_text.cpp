/*
 * Converts between level text and ItemsData records in both directions. Reading cuts the text at
 * "$", cuts each piece at commas, and hands the fields to a RecordReader that converts them by
 * position and remembers the first fault. ReadLevelText runs that parse first and then puts each
 * record through CheckModelId, so a syntax fault is reported ahead of an unknown id. Writing goes
 * the other way, through one text helper per kind of value. Both directions and the table of field
 * names rely on the same field order, so a change to the order has to be made in all three places.
 */
#include "game/puzzle/levels/level_text.h"

#include <charconv>
#include <cmath>

#include "engine/core/text.h"
#include "game/puzzle/levels/level_text_fields.h"

namespace {

using level_text_fields::Split;
using level_text_fields::Trim;

constexpr int kFieldCount = 17;
// Indexed by the same field number that ReadRecord passes to the reader; used just for fault
// texts, so a name out of place would blame the wrong field.
constexpr const char* kFieldNames[kFieldCount] = {"modeTpye",
                                                  "type",
                                                  "index",
                                                  "dishindex",
                                                  "scale",
                                                  "locpos",
                                                  "anglepos",
                                                  "ispermanent",
                                                  "isputinranmode",
                                                  "putInType",
                                                  "Height",
                                                  "DragModePutInSequence",
                                                  "putinAnglepos",
                                                  "boxBuckleIndex",
                                                  "isHadDish",
                                                  "independentDishIndex",
                                                  "independentFoodParentIndex"};

// Reads one record's fields; returns the first fault, or "".
class RecordReader {
 public:
  // Keeps a reference, not a copy: the field list, and the text its views point into, must outlive
  // the reader.
  explicit RecordReader(const std::vector<std::string_view>& fields) : fields_(fields) {}

  template <class E>
  void Enum(int i, E& out) {
    // Starts at 0 because Int leaves its output untouched on a fault; the cast then still gets a
    // defined value.
    int v = 0;
    Int(i, v);
    out = static_cast<E>(v);
  }
  void Int(int i, int& out) {
    if (auto v = engine::ParseInt(fields_[i])) {
      out = *v;
    } else {
      Fail(i, "not a whole number");
    }
  }
  // True unless the text is exactly "0".
  void Bool(int i, bool& out) { out = fields_[i] != "0"; }
  void Vector(int i, engine::Vector3& out) {
    auto v = level_text_fields::ParseVector(fields_[i]);
    // The empty result is tested before it is dereferenced. Infinities and NaN are refused even
    // where they parse as numbers.
    if (!v || !std::isfinite((*v)[0]) || !std::isfinite((*v)[1]) || !std::isfinite((*v)[2]))
      return Fail(i, "not three numbers joined by \"|\"");
    out = *v;
  }
  const std::string& error() const { return error_; }

 private:
  void Fail(int i, const char* what) {
    // Later faults are dropped, so ReadRecord can read straight through without testing after each
    // field. Fields are counted from 1 in the message: a bad vector at i = 4 gives "field 5
    // (scale)".
    if (error_.empty())
      error_ = "field " + std::to_string(i + 1) + " (" + kFieldNames[i] + ") \"" +
               std::string(Trim(fields_[i])) + "\" is " + what;
  }
  const std::vector<std::string_view>& fields_;
  std::string error_;
};

std::string ReadRecord(std::string_view piece, ItemsData& d) {
  auto fields = Split(piece, ',');
  // Must come before the reads, which index up to 16 without a check of their own. Fields past the
  // 17th are ignored.
  if (fields.size() < kFieldCount)
    return "has " + std::to_string(fields.size()) + " fields, needs " + std::to_string(kFieldCount);
  RecordReader r(fields);
  r.Enum(0, d.modeTpye);
  r.Enum(1, d.type);
  r.Int(2, d.index);
  r.Int(3, d.dishindex);
  r.Vector(4, d.scale);
  r.Vector(5, d.locpos);
  r.Vector(6, d.anglepos);
  r.Bool(7, d.ispermanent);
  r.Bool(8, d.isputinranmode);
  r.Enum(9, d.putInType);
  r.Int(10, d.Height);
  r.Int(11, d.DragModePutInSequence);
  r.Vector(12, d.putinAnglepos);
  r.Int(13, d.boxBuckleIndex);
  r.Int(14, d.isHadDish);
  r.Int(15, d.independentDishIndex);
  r.Int(16, d.independentFoodParentIndex);
  return r.error();
}

// The shortest plain decimal that reads back to the same float: never an exponent, so
// 0.0001 stays "0.0001" and 1e20 is written out in full. Negative zero is written "0".
std::string FloatText(float v) {
  if (v == 0) return "0";
  // Room for the longest fixed form of a float: the largest takes 39 digits, and the smallest
  // normal values need about 48 characters with their leading zeros, plus a sign.
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
  if (error != std::errc{}) return engine::ToText(v);
  // to_chars writes no terminating zero, so the string is built from the two ends.
  return std::string(buffer, end);
}

std::string VectorText(const engine::Vector3& v) {
  return FloatText(v.x) + "|" + FloatText(v.y) + "|" + FloatText(v.z);
}

std::string IntText(int v) {
  return engine::ToText(v);
}
template <class E>
std::string EnumText(E v) {
  return engine::ToText(static_cast<int>(v));
}

std::string RecordText(const ItemsData& d) {
  // Same order as the reads in ReadRecord. The two bools convert to int and come out as 1 or 0.
  const std::string fields[kFieldCount] = {EnumText(d.modeTpye),
                                           EnumText(d.type),
                                           IntText(d.index),
                                           IntText(d.dishindex),
                                           VectorText(d.scale),
                                           VectorText(d.locpos),
                                           VectorText(d.anglepos),
                                           IntText(d.ispermanent),
                                           IntText(d.isputinranmode),
                                           EnumText(d.putInType),
                                           IntText(d.Height),
                                           IntText(d.DragModePutInSequence),
                                           VectorText(d.putinAnglepos),
                                           IntText(d.boxBuckleIndex),
                                           IntText(d.isHadDish),
                                           IntText(d.independentDishIndex),
                                           IntText(d.independentFoodParentIndex)};
  std::string out;
  for (int i = 0; i < kFieldCount; ++i) {
    if (i) out += ',';
    out += fields[i];
  }
  return out;
}

}  // namespace

LevelTextResult ParseLevelText(std::string_view text) {
  LevelTextResult result;
  // Three bytes, the UTF-8 byte-order mark; left in, it would become part of the first record's
  // first field.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int number = 0;
  for (std::string_view piece : Split(text, '$')) {
    // Skipped before counting, so blank pieces don't shift the record numbers: in "A$ $B$" a fault
    // in B is reported as record 2.
    if (Trim(piece).empty()) continue;
    ++number;
    ItemsData record;
    if (std::string error = ReadRecord(piece, record); !error.empty()) {
      // Drops the records already read, so a failed result carries an error and no partial level.
      result.records.clear();
      result.error = "record " + std::to_string(number) + ": " + error;
      return result;
    }
    result.records.push_back(record);
  }
  return result;
}

LevelTextResult ReadLevelText(std::string_view text) {
  LevelTextResult result = ParseLevelText(text);
  if (!result.ok()) return result;
  for (size_t i = 0; i < result.records.size(); ++i) {
    if (std::string error = CheckModelId(result.records[i]); !error.empty()) {
      result.records.clear();
      // i + 1 agrees with the numbering in ParseLevelText, which adds one record for each piece it
      // counts.
      result.error = "record " + std::to_string(i + 1) + ": " + error;
      return result;
    }
  }
  return result;
}

std::string WriteLevelText(const std::vector<ItemsData>& records, std::optional<modeType> mode) {
  std::string out;
  for (size_t i = 0; i < records.size(); ++i) {
    // Works on a copy, so setting the mode leaves the caller's records as they were.
    ItemsData record = records[i];
    if (mode) record.modeTpye = *mode;
    out += RecordText(record);
    // Three records end in "$\n", "$\n" and "$"; an empty list gives an empty text.
    out += i + 1 < records.size() ? "$\n" : "$";
  }
  return out;
}
