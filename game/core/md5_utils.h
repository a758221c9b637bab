#pragma once
// MD5 digests as lower-case hexadecimal, and a case-blind comparison of two digests.
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

class MD5Utils {
 public:
  // "" (and an error entry) for empty text.
  static std::string GetMD5(const std::string& content);
  static std::string GetMD5(const std::vector<uint8_t>& data);
  // Of the stream's remaining content.
  static std::string GetMD5(std::istream& stream);
  // Whether the two digests differ, ignoring letter case.
  static bool HaveModify(const std::string& curMD5, const std::string& preMD5);
};
