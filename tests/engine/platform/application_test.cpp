/*
 * Checks the application-wide state: reachability, opened URLs, quitting, clipboard, device facts
 * and focus. The state is static, so each test starts from the defaults only because the fixture
 * resets it after the one before. Front-end behaviour is plugged in as callbacks, which the tests
 * replace with lambdas writing to local variables.
 */
#include "engine/platform/application.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  void TearDown() override { Application::Reset(); }
};

TEST_F(ApplicationTest, ReachabilityIsSettable) {
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::ViaLocalAreaNetwork);
  Application::SetInternetReachability(NetworkReachability::NotReachable);
  EXPECT_EQ(Application::internetReachability(), NetworkReachability::NotReachable);
}

TEST_F(ApplicationTest, OpenUrlIsRecordedAndHandedToTheOpener) {
  std::vector<std::string> opened;
  // The lambda refers to a local of this test, so it must not be called once the body has
  // returned.
  Application::SetUrlOpener([&](const std::string& url) { opened.push_back(url); });
  Application::OpenURL("market://details?id=x");
  EXPECT_EQ(Application::openedUrls(), (std::vector<std::string>{"market://details?id=x"}));
  EXPECT_EQ(opened, Application::openedUrls());
}

TEST_F(ApplicationTest, SystemHandlerRefusesWhatIsNotAUrl) {
  // Among the refused forms are a leading dash, which looks like a command-line option even when a
  // colon follows, a missing or blank scheme, and a line break inside the address.
  for (const char* bad : {"", "--help", "-x:y", "no scheme", "http://a\nb", ":x"})
    EXPECT_FALSE(Application::OpenWithSystemHandler(bad)) << bad;
}

TEST_F(ApplicationTest, QuitRunsListenersOnce) {
  int calls = 0;
  Application::AddQuitListener([&] { ++calls; });
  Application::Quit();
  // The second request leaves the flag set but must not notify the listener again.
  Application::Quit();
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_EQ(calls, 1);
}

TEST_F(ApplicationTest, ClipboardInMemoryOrThroughTheFrontEnd) {
  Application::SetClipboard("code 123");
  EXPECT_EQ(Application::clipboard(), "code 123");
  std::string system;
  // From here both directions go through the callbacks. The added prefix shows that the read comes
  // from the backend and not from a copy kept in memory.
  Application::SetClipboardBackend([&] { return system; },
                                   [&](const std::string& t) { system = "sys:" + t; });
  Application::SetClipboard("x");
  EXPECT_EQ(Application::clipboard(), "sys:x");
}

TEST_F(ApplicationTest, FactsHaveDefaultsAndCanBeSet) {
  // The defaults are only required to be present, as no particular value is expected.
  EXPECT_FALSE(Application::device().operatingSystem.empty());
  EXPECT_FALSE(Application::version().empty());
  Application::SetDevice({"Pixel", "Pixel 7", "Android OS 14", "Adreno"});
  Application::SetIdentity("com.example.box", "2.1", RuntimePlatform::Android);
  EXPECT_EQ(Application::device().deviceModel, "Pixel 7");
  EXPECT_EQ(Application::identifier(), "com.example.box");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
}

struct FocusRecorder : Component {
  std::vector<bool> focus;
  void OnApplicationFocus(bool f) override { focus.push_back(f); }
};

TEST_F(ApplicationTest, FocusReachesComponentsNextFrame) {
  Engine engine;
  auto* r = GameObject::Create("r")->AddComponent<FocusRecorder>();
  Application::PostFocus(false);
  // The flag changes at once, while components hear of it during the next Tick.
  EXPECT_FALSE(Application::isFocused());
  EXPECT_TRUE(r->focus.empty());
  engine.Tick(1.0f / 60);
  EXPECT_EQ(r->focus, (std::vector<bool>{false}));
}

}  // namespace
