/*
 * Calls the SDK's listener objects as the Java side does, by method name with loosely typed
 * arguments, and checks which callback runs, with what values, and what is logged. A second route,
 * the static onIosResult entries, carries no listener and therefore goes to the one created last.
 * Callbacks are optional and may throw; neither case may disturb the caller. The fixture collects
 * log lines through a hook that shares its list with Logged under a mutex.
 */
#include "game/online/quarnel_listeners.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace QuarnelSDK {
namespace {

using engine::java::JavaException;

class QuarnelListenersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Log::SetEchoEnabled(false);
    hook = engine::Log::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
      std::lock_guard lock(m);
      // Stored with the type in front, as in "Error: text".
      log.push_back(std::string(engine::LogTypeName(type)) + ": " + message);
    });
  }
  void TearDown() override {
    engine::Log::RemoveHook(hook);
    engine::Log::SetEchoEnabled(true);
  }
  // Finds the text anywhere in a line, since each line begins with its log type and not with the
  // message.
  bool Logged(const std::string& start) {
    std::lock_guard lock(m);
    for (auto& line : log)
      if (line.find(start) != std::string::npos) return true;
    return false;
  }
  std::mutex m;
  std::vector<std::string> log;
  int hook = 0;
};

TEST_F(QuarnelListenersTest, TheSdkInvokesEachListenerByItsJavaMethods) {
  std::vector<std::string> got;
  auto init = SDKCallbackListener::Create(
      [&](const std::string& adid, bool organic, const std::string& network, const std::string& group) {
        got.push_back(adid + "," + (organic ? "O" : "P") + "," + network + "," + group);
      });
  EXPECT_EQ(init->javaInterface(), "com.quarnel.sdk.QuarnelBridge$QuarnelBridgeListener");
  init->Invoke("onResult", {"id", false, "Ad Net", "g"});
  init->Invoke("onResult", {"id", true, nullptr, nullptr});  // a missing network counts as ""
  EXPECT_EQ(got, (std::vector<std::string>{"id,P,Ad Net,g", "id,O,,"}));
  // Booleans are logged capitalised, as "False" and "True".
  EXPECT_TRUE(Logged("SDKCallbackListener_onResult: is_organic=False"));
  EXPECT_TRUE(Logged("SDKCallbackListener_onResult: is_organic=True"));

  auto pay = OnPayListener::Create(
      [&](const std::string& code, const std::string& product) { got.push_back(code + "/" + product); },
      [&](int code, const std::string& message) { got.push_back(std::to_string(code) + "/" + message); });
  pay->Invoke("onPayed", {"GPA.1", "com.and.mopsel.noads"});
  pay->Invoke("onError", {int32_t{6}, "cancelled"});
  // Argument types are matched strictly: a double is not converted to the int the method takes,
  // even when its value is whole. The call throws before the callback runs, so the last entry is
  // still the one from the valid call.
  EXPECT_THROW(pay->Invoke("onError", {6.0, "cancelled"}), JavaException);
  EXPECT_EQ(got.back(), "6/cancelled");
  EXPECT_EQ(got[got.size() - 2], "GPA.1/com.and.mopsel.noads");
  EXPECT_TRUE(Logged("OnPayListener_onPayed "));
  EXPECT_TRUE(Logged("OnPayListener_onError "));
}

TEST_F(QuarnelListenersTest, OnlyTheRevenueFormOfTheRewardGrants) {
  std::vector<double> granted;
  auto reward = OnRewardListener::Create([&](double revenue) { granted.push_back(revenue); });
  // Create was given the callback that takes a revenue, which is what sets this flag.
  EXPECT_TRUE(reward->hasRevenue);
  // The form without a revenue has no callback here, so it leaves a log line and grants nothing.
  reward->Invoke("onReward", {});
  EXPECT_TRUE(granted.empty());
  EXPECT_TRUE(Logged("OnRewardListener_onReward "));
  reward->Invoke("onReward", {0.25});
  EXPECT_EQ(granted, (std::vector<double>{0.25}));
  EXPECT_TRUE(Logged("OnRewardListener_onReward: 0.25"));
}

TEST_F(QuarnelListenersTest, AnErrorInACallbackIsLoggedAndDropped) {
  auto inters = OnIntersListener::Create([] { throw std::runtime_error("screen gone"); });
  EXPECT_NO_THROW(inters->Invoke("onClosed", {}));
  EXPECT_TRUE(Logged("screen gone"));
  // Throws an int, which is no std::exception, so catching that type alone would let it through.
  auto login = OnLoginListener::Create([](int, const std::string&) { throw 42; }, nullptr);
  EXPECT_NO_THROW(login->Invoke("onSuccess", {int32_t{1}, "uid"}));
  EXPECT_NO_THROW(login->Invoke("onFail", {int32_t{1}, "e"}));  // no callback set: only the log line
  EXPECT_TRUE(Logged("OnLoginListener_onFail "));
}

TEST_F(QuarnelListenersTest, ACashOutListIsReadFromTheBareArray) {
  // One entry per call. A refused text also reports, with an empty list, so the receiver always
  // gets an answer.
  std::vector<std::vector<CashOutData>> lists;
  auto listener =
      GetGoldCashOutListener::Create([&](const std::vector<CashOutData>& list) { lists.push_back(list); });
  listener->Invoke("onResult", {R"([{"country":"US","abbr":"USD","amount":1.5,"gold":100,"days":7,"watch":3},
                                    {"country":"DE","abbr":"EUR","amount":2,"gold":200,"days":1,"watch":0}])"});
  listener->Invoke("onResult", {"[]"});
  listener->Invoke("onResult", {"not json"});
  // A single object is refused even though its fields are those of an entry: the outermost value
  // must be an array.
  listener->Invoke("onResult", {R"({"country":"US"})"});
  listener->Invoke("onResult", {R"([{"gold":"many"}])"});
  // Numbers no int holds, an entry that is no object, and nesting past the limit are refused too.
  listener->Invoke("onResult", {R"([{"gold":1e30}])"});
  // A fraction is refused, not rounded to 2 or 3.
  listener->Invoke("onResult", {R"([{"days":2.5}])"});
  listener->Invoke("onResult", {R"([7])"});
  listener->Invoke("onResult", {"[" + std::string(100000, '[') + std::string(100000, ']') + "]"});
  // Nine calls give nine lists: the first holds two entries, and the other eight are empty,
  // whether the text was "[]" or unreadable.
  ASSERT_EQ(lists.size(), 9u);
  EXPECT_EQ(lists[0], (std::vector<CashOutData>{{"US", "USD", 1.5, 100, 7, 3}, {"DE", "EUR", 2, 200, 1, 0}}));
  for (size_t i = 1; i < lists.size(); ++i) EXPECT_TRUE(lists[i].empty()) << i;
  EXPECT_TRUE(Logged("the cash-out list does not parse"));
}

TEST_F(QuarnelListenersTest, TheOtherPlatformsEntriesReachTheNewestListener) {
  std::vector<std::string> got;
  auto older = OnPayListener::Create(
      [&](const std::string& c, const std::string&) { got.push_back("old " + c); }, nullptr);
  auto newer = OnPayListener::Create(
      [&](const std::string& c, const std::string& p) { got.push_back("payed " + c + " " + p); },
      [&](int code, const std::string& m) { got.push_back("error " + std::to_string(code) + " " + m); });
  // Creating a listener makes it the current one, so the older callback must stay silent in what
  // follows.
  EXPECT_EQ(OnPayListener::instance(), newer);
  OnPayListener::onIosResult("A1", "prod");
  // This code goes to the error callback as the number -2, with the second text as its message.
  // The log line names onPayed all the same.
  OnPayListener::onIosResult("-2", "prod");
  EXPECT_EQ(got, (std::vector<std::string>{"payed A1 prod", "error -2 prod"}));
  EXPECT_TRUE(Logged("onIosResult_onPayed : -2"));

  got.clear();
  auto login = OnLoginListener::Create(
      [&](int c, const std::string& u) { got.push_back("ok " + std::to_string(c) + u); },
      [&](int c, const std::string& u) { got.push_back("fail " + std::to_string(c) + u); });
  // The first argument picks the callback, here 1 for success and 0 for failure, and is also
  // handed on to it.
  OnLoginListener::onIosResult(1, "u");
  OnLoginListener::onIosResult(0, "u");
  EXPECT_EQ(got, (std::vector<std::string>{"ok 1u", "fail 0u"}));
  EXPECT_TRUE(Logged("onIosResult : 0 u"));

  std::vector<double> granted;
  auto reward = OnRewardListener::Create([&](double r) { granted.push_back(r); });
  OnRewardListener::onIosResult();  // its parameterless callback is not set: nothing runs
  OnRewardListener::onIosResult(1.5);
  EXPECT_EQ(granted, (std::vector<double>{1.5}));
}

}  // namespace
}  // namespace QuarnelSDK
