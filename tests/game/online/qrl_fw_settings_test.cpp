/*
 * Writes settings files into a temporary folder, loads them through QrlFWSettings, and checks that
 * a number its field cannot hold makes the load return null with one error naming the cause. The
 * fixture swaps the shared instance and the resource root for the test and puts both back
 * afterwards. A shorter test asks the same of QuarnelSettings, whose text is registered in memory
 * instead of read from disk.
 */
#include "game/online/backend/qrl_fw_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "../../engine/platform/temp_folder.h"
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "game/online/quarnel_settings.h"

namespace {

// A settings resource on disk, read the way the game reads it, with the errors it logs.
class QrlFWSettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoEnabled(false);
    savedRoot = engine::Resources::Root();
    // Holding the shared pointer keeps the previous settings alive through the resets below.
    saved = QuarnelFW::QrlFWSettings::instance;
    QuarnelFW::QrlFWSettings::instance.reset();
    engine::Resources::SetRoot(dir.path());
    std::filesystem::create_directories(dir / "Settings");
    hook = engine::Log::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
      if (type == engine::LogType::Error) errors.push_back(message);
    });
  }
  void TearDown() override {
    // The hook captures this fixture, so it has to go before the fixture does.
    engine::Log::RemoveHook(hook);
    QuarnelFW::QrlFWSettings::instance = saved;
    engine::Resources::SetRoot(savedRoot);
    engine::Log::SetEchoEnabled(true);
  }
  QuarnelFW::QrlFWSettings* Load(const std::string& text) {
    std::ofstream(dir / "Settings/QrlFWSettings.json") << text;
    // Without the reset, an instance loaded earlier could be returned and the new text not read.
    // The returned pointer belongs to the shared instance and holds until the next Load.
    QuarnelFW::QrlFWSettings::instance.reset();
    errors.clear();
    return QuarnelFW::QrlFWSettings::NullableInstance();
  }

  TempFolder dir;
  std::filesystem::path savedRoot;
  std::shared_ptr<QuarnelFW::QrlFWSettings> saved;
  std::vector<std::string> errors;
  int hook = 0;
};

TEST_F(QrlFWSettingsFileTest, OutOfRangeNumbersAreRefusedByName) {
  struct Case {
    std::string text;
    std::string named;
  };
  // 0 and -5 fit an integer but are no valid timeout, whereas a negative time offset is accepted
  // further down.
  const std::vector<Case> cases = {
      {R"({"defaultTimeoutSeconds": 1e30})", "defaultTimeoutSeconds"},
      {R"({"defaultTimeoutSeconds": 0})", "defaultTimeoutSeconds"},
      {R"({"defaultTimeoutSeconds": -5})", "defaultTimeoutSeconds"},
      {R"({"defaultTimeoutSeconds": 2.5})", "defaultTimeoutSeconds"},
      {R"({"timeOffsetSeconds": 1e19})", "timeOffsetSeconds"},
      {"{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}", "nested deeper than"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Load(c.text), nullptr) << c.named;
    ASSERT_EQ(errors.size(), 1u) << c.named;
    EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
  }
  QuarnelFW::QrlFWSettings* read = Load(R"({"defaultTimeoutSeconds": 3, "timeOffsetSeconds": -60})");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->defaultTimeoutSeconds, 3);
  EXPECT_EQ(read->timeOffsetSeconds, -60);
  EXPECT_TRUE(errors.empty());
}

TEST(QuarnelSettingsNumbers, AWholeNumberFieldRefusesWhatItCannotHold) {
  engine::Log::SetEchoEnabled(false);
  for (const char* text : {R"({"selectedAndroidAppIndex": 1e30})", R"({"selectedAndroidAppIndex": 1.5})"}) {
    // Both steps are needed between texts: Clear drops the registered text, Reset the settings
    // already read from it.
    engine::Resources::Clear();
    QuarnelSDK::QuarnelSettings::Reset();
    engine::Resources::RegisterText("QuarnelSettings", text);
    EXPECT_EQ(QuarnelSDK::QuarnelSettings::NullableInstance(), nullptr) << text;
  }
  engine::Resources::Clear();
  QuarnelSDK::QuarnelSettings::Reset();
  engine::Log::SetEchoEnabled(true);
}

}  // namespace
