/*
 * Hashes text, byte vectors and streams through engine::Digest and compares digests without regard
 * to letter case.
 */
#include "game/core/md5_utils.h"

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/digest.h"

std::string MD5Utils::GetMD5(const std::string& content) {
  if (content.empty()) {
    engine::Log::Error("文件内容为空");
    return "";
  }
  return engine::Digest::Md5Hex(content);
}

std::string MD5Utils::GetMD5(const std::vector<uint8_t>& data) {
  return engine::Digest::Md5Hex(data);
}

std::string MD5Utils::GetMD5(std::istream& stream) {
  return engine::Digest::Md5Hex(stream);
}

bool MD5Utils::HaveModify(const std::string& curMD5, const std::string& preMD5) {
  // The four-iterator form also compares lengths, so digests of unequal length count as modified,
  // while "AB1" against "ab1" returns false.
  return !std::equal(curMD5.begin(), curMD5.end(), preMD5.begin(), preMD5.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}
