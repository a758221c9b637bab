/*
 * Checks the framework helpers by their results: list and object serialisation, field copying
 * between unlike structs, MD5 digests, the encrypting stream and the network check. LogEntry feeds
 * both the JSON and the encrypted file round trips, while Source and Target share just some
 * fields, so one copy shows what is carried over and what is left. The two file tests each work
 * inside a TempFolder of their own. The network test alone builds an Engine, and it resets the
 * application state it changes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/temp_folder.h"
#include "game/core/encrypt_stream.h"
#include "game/core/md5_utils.h"
#include "game/core/net_work_manager.h"
#include "game/core/quarnel_fw_tool.h"

namespace {

struct LogEntry {
  std::string name;
  double value = 0;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(LogEntry, name, value)
};

struct Inner {
  int n = 0;
  ENGINE_FIELDS(Inner, n)
};
struct Source {
  int a = 1;
  std::string b = "b";
  double onlyHere = 3;
  std::shared_ptr<Inner> inner;
  ENGINE_FIELDS(Source, a, b, onlyHere, inner)
};
struct Target {
  int a = 0;
  float b = 0;  // same name, another type: left alone
  std::shared_ptr<Inner> inner;
  ENGINE_FIELDS(Target, a, b, inner)
};

TEST(FrameworkToolTest, ListToJsonAndBack) {
  // An empty list still gives the wrapping object with an empty array, not an empty string.
  EXPECT_EQ(QuarnelFW::Tool::ListToJson(std::vector<LogEntry>{}), R"({"target":[]})");
  std::vector<LogEntry> list{{"open", 1}, {"close", 2.5}};
  std::string text = QuarnelFW::Tool::ListToJson(list);
  // The value field is a double, so 1 is written as 1.0; an integer field would change this text.
  EXPECT_EQ(text, R"({"target":[{"name":"open","value":1.0},{"name":"close","value":2.5}]})");
  auto back = QuarnelFW::Tool::ListFromJson<LogEntry>(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].name, "close");
}

TEST(FrameworkToolTest, CloneByFieldName) {
  Source s;
  s.a = 7;
  s.inner = std::make_shared<Inner>();
  s.inner->n = 4;
  Target t;
  QuarnelFW::Tool::Clone(s, t);
  EXPECT_EQ(t.a, 7);
  EXPECT_EQ(t.b, 0);
  ASSERT_TRUE(t.inner);
  EXPECT_EQ(t.inner->n, 4);
  // Comparing the pointers shows the copy is shallow: source and target share one Inner, so a
  // later change to n through either shows in both.
  EXPECT_EQ(t.inner, s.inner) << "a field of the same type is assigned as it stands";
}

TEST(FrameworkToolTest, EncryptedObjectFileRoundTripsAndNeedsTheKey) {
  const TempFolder temp;
  const std::filesystem::path file = temp / "object_file.bin";
  LogEntry entry{"saved", 42};
  QuarnelFW::Tool::SerializeObjectToFile(file.string(), entry, "0123456789abcdef");
  auto back = QuarnelFW::Tool::DeserializeObjectFromFile<LogEntry>(file.string(), "0123456789abcdef");
  EXPECT_EQ(back.name, "saved");
  EXPECT_EQ(back.value, 42);
  // Both keys are 16 characters long, so it is the key's content that makes reading fail here; the
  // next line fails on the key's length, at writing.
  EXPECT_ANY_THROW(QuarnelFW::Tool::DeserializeObjectFromFile<LogEntry>(file.string(), "fedcba9876543210"));
  EXPECT_ANY_THROW(QuarnelFW::Tool::SerializeObjectToFile(file.string(), entry, "short"));
}

TEST(FrameworkToolTest, WatchReturnsElapsedOnlyWithAMessage) {
  QuarnelFW::Tool::Watch();
  EXPECT_EQ(QuarnelFW::Tool::Watch(), 0);
  EXPECT_GE(QuarnelFW::Tool::Watch("step", 1000000), 0);
}

TEST(Md5UtilsTest, DigestsAndComparison) {
  EXPECT_EQ(MD5Utils::GetMD5(std::string("abc")), "90ed2ecb2eff2718d6963f7d28e17f72");
  // Empty input gives an empty result, not the digest MD5 defines for zero bytes.
  EXPECT_EQ(MD5Utils::GetMD5(std::string("")), "");
  EXPECT_EQ(MD5Utils::GetMD5(std::vector<uint8_t>{'a', 'b', 'c'}), "90ed2ecb2eff2718d6963f7d28e17f72");
  std::istringstream stream("xxabc");
  // Skipping the two leading characters shows that hashing starts at the stream's current
  // position: just "abc" is digested.
  stream.ignore(2);
  EXPECT_EQ(MD5Utils::GetMD5(stream), "90ed2ecb2eff2718d6963f7d28e17f72");
  // Letter case is ignored, so CD24FB0 matches cd24fb0; a differing last digit or a shorter text
  // counts as modified.
  EXPECT_FALSE(MD5Utils::HaveModify("900150983CD24FB0", "90ed2ecb2eff2718"));
  EXPECT_TRUE(MD5Utils::HaveModify("90ed2ecb2eff2718", "90b90a7a3f1013fb"));
  EXPECT_TRUE(MD5Utils::HaveModify("abc", "ab"));
}

TEST(EncryptStreamTest, KeysComeFromTheSettingsFileAndCopyLeavesTheFileUnchanged) {
  const TempFolder temp;
  const std::filesystem::path file = temp / "encrypt_stream.bin";
  std::string content(10000, 'x');
  // Since 7 is odd, i * 7 cut to a byte runs through all 256 values, so zero bytes and line-break
  // bytes are covered too.
  for (size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7);
  // The temporary stream closes at the end of this statement, so the whole content is on disk
  // before EncryptStream opens the file.
  std::ofstream(file, std::ios::binary) << content;
  {
    EncryptStream stream(file.string());
    EXPECT_EQ(stream.key, 173);
    EXPECT_EQ(std::string(stream.KEY.begin(), stream.KEY.end()), "Lb7#kQ2vX9mP4wRz");
    stream.EncryptFile();
  }
  std::ifstream in(file, std::ios::binary);
  std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(after, content);
}

TEST(NetWorkManagerTest, ReachableOverCarrierDataOrLocalNetwork) {
  engine::Engine engine;
  auto* manager = engine::GameObject::Create("net")->AddComponent<NetWorkManager>();
  EXPECT_EQ(NetWorkManager::Instance.get(), manager);
  struct Case {
    engine::NetworkReachability r;
    bool online;
  };
  for (Case c : {Case{engine::NetworkReachability::NotReachable, false},
                 {engine::NetworkReachability::ViaCarrierData, true},
                 {engine::NetworkReachability::ViaLocalAreaNetwork, true}}) {
    engine::Application::SetInternetReachability(c.r);
    EXPECT_EQ(manager->CheckNetWork(), c.online);
  }
  // The check below expects an online state, which this reset has to leave behind.
  engine::Application::Reset();
  int entries = 0;
  // The hook holds entries by reference, so it must be removed before that variable goes out of
  // scope.
  int hook =
      engine::Log::AddHook([&](engine::LogType, const std::string&, const std::string&) { ++entries; });
  manager->CheckNetWorkIsConnect();
  engine::Log::RemoveHook(hook);
  EXPECT_EQ(entries, 0) << "online: nothing happens";
}

}  // namespace
