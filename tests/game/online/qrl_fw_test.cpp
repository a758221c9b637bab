/*
 * Checks the host that turns engine log messages into uploads and advances the server clock frame
 * by frame. A fake backend answers each log request with code 1; messages enter through
 * engine::Log or straight through HandleMessage, and Uploaded() lets the work settle before it
 * reads what arrived. Texts are compared in sorted order, so expected lists follow character order
 * and not the order of sending.
 */
#include "game/online/backend/qrl_fw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "backend_fixture.h"
#include "engine/platform/application.h"

using testing_support::BackendServer;
using Json = nlohmann::json;

namespace {

class QrlFWTest : public BackendTest {
 protected:
  void SetUp() override {
    BackendTest::SetUp();
    engine::Application::SetDevice({"dev", "model X", "Linux 6", "gpu"});
    server.On("api.kv", "api/vrop.php?act=log", [](const BackendServer::Request&) {
      return Json{{"code", 1}};
    });
  }
  std::vector<std::string> Uploaded() {
    Settle();
    std::vector<std::string> texts;
    for (const auto& r : server.LogOf("api/vrop.php?act=log")) texts.push_back(r.Value("log"));
    std::sort(texts.begin(), texts.end());  // the uploads run side by side
    return texts;
  }
};

TEST_F(QrlFWTest, TheHostIsMadeOnceOnAPersistentObject) {
  QuarnelFW::QrlFW* host = Network::GetQrlFW();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(Network::FW(), host);
  EXPECT_EQ(host->gameObject().name(), "QrlFW");
  EXPECT_EQ(host->gameObject().scene(), &engine.persistentScene());
}

TEST_F(QrlFWTest, ErrorsExceptionsAndAssertionsAreUploadedWithTheDeviceBlock) {
  Network::GetQrlFW();
  engine::Log::Error("boom");
  engine::Log::Exception("bad cast", "at Foo()");
  engine::Log::Write(engine::LogType::Assert, "x > 0", "at Bar()");
  engine::Log::Warning("only a warning");
  engine::Log::Info("only a line");
  const std::string device =
      "deviceName: dev\ndeviceModel: model X\noperatingSystem:Linux 6\ngraphicsDeviceName: gpu\n";
  // Errors and exceptions carry the device block, an assertion does not. Capital A sorts before
  // the small d of deviceName, so the assertion comes first although it was logged last.
  EXPECT_EQ(Uploaded(), (std::vector<std::string>{"Assert: x > 0\nstack trace: at Bar()",
                                                  device + "\nError: boom\nstack trace: ",
                                                  device + "\nException: bad cast\nstack trace: at Foo()"}));
  auto request = server.LogOf("api/vrop.php?act=log").front();
  EXPECT_EQ(request.QueryKeys(), (std::vector<std::string>{"adid", "log", "pid", "pkgver", "pname", "scode",
                                                           "sdk", "sid", "time", "ver", "sign"}));
  EXPECT_TRUE(request.signatureValid);
  EXPECT_EQ(request.Value("sdk"), "2");
}

// A repeat is judged against the entry just before it, and a warning counts as such an entry
// although it is not uploaded. So the second e is dropped and the fourth goes out again. The entry
// with neither text nor trace is skipped, and the two assertions bring the total to four.
TEST_F(QrlFWTest, TheSameEntryTwiceInARowIsUploadedOnce) {
  QuarnelFW::QrlFW* host = Network::GetQrlFW();
  host->HandleMessage("e", "", engine::LogType::Error);
  host->HandleMessage("e", "", engine::LogType::Error);
  host->HandleMessage("e", "", engine::LogType::Warning);
  host->HandleMessage("e", "", engine::LogType::Error);
  host->HandleMessage("", "", engine::LogType::Error);
  host->HandleMessage("", "only a trace", engine::LogType::Assert);
  host->bIsShowStackTrace = false;
  host->HandleMessage("hidden", "trace", engine::LogType::Assert);
  std::vector<std::string> texts = Uploaded();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "Assert: \nstack trace: only a trace");
  EXPECT_EQ(texts[1], "Assert: hidden\nstack trace: ");
  EXPECT_EQ(texts[2], texts[3]);  // the error, again after the warning
}

// The remainder traced: 2.5 adds one second and leaves 1.5, the next empty frame adds one and
// leaves 0.5, the third adds nothing. Another 0.5 reaches exactly one second, which is enough, and
// four quarters make the last step.
TEST_F(QrlFWTest, TheServerClockGainsOneSecondPerFrameAtMostAndCarriesTheRest) {
  Network::GetQrlFW();
  Frame(0.0f);  // the host's first frame
  Network::instance.cursertime = 1000;
  engine.Tick(2.5f);
  EXPECT_EQ(Network::instance.cursertime, 1001);
  engine.Tick(0.0f);
  EXPECT_EQ(Network::instance.cursertime, 1002);
  engine.Tick(0.0f);
  EXPECT_EQ(Network::instance.cursertime, 1002);
  engine.Tick(0.5f);
  EXPECT_EQ(Network::instance.cursertime, 1003);
  for (int i = 0; i < 4; ++i) engine.Tick(0.25f);
  EXPECT_EQ(Network::instance.cursertime, 1004);
}

}  // namespace
