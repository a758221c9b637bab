/*
 * Writes files into a temporary folder and maps them back: the bytes must match, an empty file
 * must count as success, and a missing path or a folder must fail with no data.
 */
#include "engine/platform/mapped_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/platform/temp_folder.h"

using engine::Files;
using engine::MappedFile;

namespace {

TEST(MappedFileTest, MapsTheWholeFile) {
  TempFolder dir;
  Files::Bytes bytes(70000);  // more than a page
  // i * 7 alone repeats every 256 bytes; i / 300 shifts it, so byte 4096 is 13 where byte 0 is 0
  // and a page mapped twice would show.
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 7 + i / 300);
  Files::WriteAllBytes(dir / "font.ttf", bytes);
  MappedFile file(dir / "font.ttf");
  ASSERT_TRUE(file.ok());
  ASSERT_EQ(file.size(), bytes.size());
  EXPECT_EQ(Files::Bytes(file.data(), file.data() + file.size()), bytes);
}

TEST(MappedFileTest, WhatCannotBeMapped) {
  TempFolder dir;
  Files::WriteAllBytes(dir / "empty", {});
  const MappedFile empty(dir / "empty");
  EXPECT_TRUE(empty.ok()) << "an empty file is no bytes";
  EXPECT_EQ(empty.size(), 0u);
  for (const std::string& path : {dir / "missing", dir.path()}) {
    const MappedFile file(path);
    EXPECT_FALSE(file.ok()) << path;
    EXPECT_EQ(file.size(), 0u) << path;
    EXPECT_EQ(file.data(), nullptr) << path;
  }
}

}  // namespace
