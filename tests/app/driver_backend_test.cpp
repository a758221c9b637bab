// The game against a loopback backend: the start-up report and its verdict.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>

#include "game/core/data_mgr.h"
#include "game/online/backend/qrl_fw_settings.h"
#include "game/online/network.h"
#include "support/backend_server.h"
#include "support/harness.h"

using testing_support::BackendServer;
using testing_support::Harness;

namespace {

// Swaps the process-wide QrlFWSettings for one with a known key, and resets Network and showIntADS
// on both sides of a test, since a verdict in one test would otherwise carry over into the next.
class DriverBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = QuarnelFW::QrlFWSettings::instance;
    auto settings = std::make_shared<QuarnelFW::QrlFWSettings>();
    // Must equal the key each BackendServer below is built with, or signatureValid could not come
    // out true.
    settings->signingKey = "driver-test-key-00001";
    QuarnelFW::QrlFWSettings::instance = settings;
    Network::instance.ResetForTests();
    DataMgr::showIntADS = true;
  }
  void TearDown() override {
    Network::instance.ResetForTests();
    DataMgr::showIntADS = true;
    QuarnelFW::QrlFWSettings::instance = saved;
  }
  std::shared_ptr<QuarnelFW::QrlFWSettings> saved;
};

TEST_F(DriverBackendTest, AFreshStartReportsAndAVerdictWithOtpion1SwitchesInterstitialsOff) {
  BackendServer server("driver-test-key-00001");
  // Apart from otpion1, this reply is the same as in the next test, so the pair ties the switch to
  // that one field.
  server.On("sdk", "api/gameinit.php?act=init", [](const BackendServer::Request&) {
    return nlohmann::json{{"code", 1}, {"otpion1", 1}};
  });
  driver::HostOptions options;
  options.backend = server.baseUrl();
  Harness h(options);
  // The answer arrives in real time over the loopback, not in game time, so each frame is followed
  // by a short sleep. The loop ends at the verdict or after 600 frames, which is at least 0.6
  // seconds of sleeping.
  for (int i = 0; i < 600 && DataMgr::showIntADS; ++i) {
    h.Run("frames 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  auto reports = server.LogOf("api/gameinit.php?act=init");
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].signatureValid);
  EXPECT_FALSE(DataMgr::showIntADS);
  h.Run("frames 60");
  EXPECT_FALSE(DataMgr::showIntADS);  // for the rest of the run
}

TEST_F(DriverBackendTest, WithoutAVerdictInterstitialsStayOn) {
  BackendServer server("driver-test-key-00001");
  server.On("sdk", "api/gameinit.php?act=init", [](const BackendServer::Request&) {
    return nlohmann::json{{"code", 1}};
  });
  driver::HostOptions options;
  options.backend = server.baseUrl();
  Harness h(options);
  // Waits on gameInitState because showIntADS is expected to stay true and could not end the loop.
  // The check after it proves that the answer came, so the last line can't pass merely because
  // nothing was received.
  for (int i = 0; i < 600 && !Network::instance.gameInitState; ++i) {
    h.Run("frames 1");
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(Network::instance.gameInitState);
  EXPECT_TRUE(DataMgr::showIntADS);
}

// The executable's --backend option, with the shipped settings' key.
TEST(LunchboxBackendOption, AHeadlessStartSendsTheStartUpReportToTheGivenBackend) {
  auto binary = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "app/lunchbox";
  if (!std::filesystem::exists(binary)) GTEST_SKIP() << "no " << binary;
  std::ifstream settings(std::filesystem::path(LUNCHBOX_SOURCE_DIR) / "assets/Settings/QrlFWSettings.json");
  BackendServer server(nlohmann::json::parse(settings).at("signingKey").get<std::string>());
  server.On("sdk", "api/gameinit.php?act=init", [](const BackendServer::Request&) {
    return nlohmann::json{{"code", 1}, {"otpion1", 1}};
  });
  auto dir = testing_support::MakeTempDir("lunchbox-backend");
  // Headless frames run as fast as they can: give the request some 100 ms of real time even on
  // a loaded machine, not 300 frames of a few milliseconds.
  std::ofstream(dir / "script.txt") << "frames 30000\n";
  // By name and by numeric address: every host of the backend reaches the one server.
  for (const std::string& base : {server.baseUrl(), server.numericBaseUrl()}) {
    server.ClearLog();
    std::string command = binary.string() + " --headless --data-dir " + dir.string() + " --backend " + base +
                          " --script " + (dir / "script.txt").string() + " 2>/dev/null";
    FILE* run = popen(command.c_str(), "r");
    ASSERT_NE(run, nullptr);
    char buffer[256];
    while (fgets(buffer, sizeof buffer, run)) {
    }
    EXPECT_EQ(pclose(run), 0) << base;
    auto reports = server.LogOf("api/gameinit.php?act=init");
    ASSERT_GE(reports.size(), 1u) << base;
    EXPECT_TRUE(reports[0].signatureValid) << base;
  }
  std::filesystem::remove_all(dir);
}

// The game quits at once while a slow backend holds its start-up report: the end of the
// process never waits on a transfer (nor on its timeout of several seconds).
TEST(LunchboxBackendOption, TheGameQuitsAtOnceWhileASlowBackendHoldsARequest) {
  auto binary = std::filesystem::path(LUNCHBOX_BINARY_DIR) / "app/lunchbox";
  if (!std::filesystem::exists(binary)) GTEST_SKIP() << "no " << binary;
  BackendServer server("any-key");
  server.On("sdk", "api/gameinit.php?act=init", [](const BackendServer::Request&) {
    return nlohmann::json{{"code", 1}};
  });
  server.AddFault("api/gameinit.php?act=init", {.delayMs = 60000, .times = -1});
  auto dir = testing_support::MakeTempDir("lunchbox-slow-backend");
  // The list of commands comes out when the script ends; from then on the game quits.
  std::ofstream(dir / "script.txt") << "frames 60000\nhelp\n";
  const std::string command = binary.string() + " --headless --data-dir " + dir.string() + " --backend " +
                              server.baseUrl() + " --script " + (dir / "script.txt").string() +
                              " 2>/dev/null";
  FILE* run = popen(command.c_str(), "r");
  ASSERT_NE(run, nullptr);
  char buffer[256];
  std::optional<std::chrono::steady_clock::time_point> scriptEnded;
  while (fgets(buffer, sizeof buffer, run))
    if (!scriptEnded) scriptEnded = std::chrono::steady_clock::now();
  EXPECT_EQ(pclose(run), 0);
  ASSERT_TRUE(scriptEnded.has_value());
  const double quitSeconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - *scriptEnded).count();
  EXPECT_GE(server.LogOf("api/gameinit.php?act=init").size(), 1u);  // it was held when the game quit
  EXPECT_LT(quitSeconds, 2.0);
  std::filesystem::remove_all(dir);
}

}  // namespace
