/*
 * Checks the event manager, which maps event names to ordered handler lists and holds two queues,
 * one of names and one of callbacks, for the main thread to drain. Direct dispatch runs handlers
 * at once and lets their errors reach the caller; MainThreadCall takes a limited share of each
 * queue and logs an error instead. Handlers append to a list reached through g_calls, and a log
 * hook collects drained names and exceptions, so a test compares plain strings in order. The
 * manager's state is static, so the fixture clears handlers and queues both before and after a
 * test.
 */
#include "game/core/event_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/core/event_name.h"

namespace {

// Points at the running fixture's calls list, so that plain functions and listener methods can
// record without holding the fixture. Null outside a test.
std::vector<std::string>* g_calls = nullptr;

struct Listener {
  std::string tag;
  void OnChange() { g_calls->push_back(tag); }
  void OnValue(int v) { g_calls->push_back(tag + ":" + std::to_string(v)); }
  void OnThree(int a, const std::string& b, double c) {
    g_calls->push_back(tag + ":" + std::to_string(a) + b + std::to_string(static_cast<int>(c)));
  }
  void Peek() const { g_calls->push_back(tag + ".peek"); }
};

void FreeHandler() {
  g_calls->push_back("free");
}

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls = &calls;
    EventManager::RemoveAllEvents();
    EventManager::ClearQueues();
    hook = engine::Log::AddHook([this](engine::LogType type, const std::string& message, const std::string&) {
      if (type == engine::LogType::Exception) errors.push_back(message);
      // rfind with position 0 tests for a prefix. The text after it is the event name, so drained
      // lists the names taken from the queue even if nobody listens.
      if (message.rfind("执行主线程事件：", 0) == 0)
        drained.push_back(message.substr(std::string("执行主线程事件：").size()));
    });
    engine::Log::SetEchoEnabled(false);
  }
  void TearDown() override {
    // The hook captures the fixture, so it must go before the fixture is destroyed.
    engine::Log::RemoveHook(hook);
    engine::Log::SetEchoEnabled(true);
    EventManager::RemoveAllEvents();
    EventManager::ClearQueues();
    g_calls = nullptr;
  }
  std::vector<std::string> calls, errors, drained;
  int hook = 0;
  Listener a{"a"}, b{"b"};
};

TEST_F(EventManagerTest, EventNamesEqualTheirFieldNamesButOne) {
  EXPECT_STREQ(EventName::OnPlayerDataChange, "OnPlayerDataChange");
  EXPECT_STREQ(EventName::OpenContinueGamePanel, "ContinueGamePanel");
  EXPECT_STREQ(EventName::FinishDelete, "FinishDelete");
}

TEST_F(EventManagerTest, DispatchCallsHandlersInRegistrationOrder) {
  EventManager::AddEvent("E", &b, &Listener::OnChange);
  EventManager::AddEvent("E", &a, &Listener::OnChange);
  EventManager::AddEvent("E", &FreeHandler);
  EventManager::AddEvent("E", &a, &Listener::Peek);
  EventManager::DispatchEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"b", "a", "free", "a.peek"}));
  EventManager::DispatchEvent("nobody listens");
  EXPECT_EQ(calls.size(), 4u);
}

TEST_F(EventManagerTest, ArgumentsReachTheHandlerWithTheirTypes) {
  EventManager::AddEvent("V", &a, &Listener::OnValue);
  EventManager::AddEvent("T", &a, &Listener::OnThree);
  EventManager::DispatchEvent("V", 7);
  EventManager::DispatchEvent("T", 1, "x", 2.0);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:7", "a:1x2"}));
}

TEST_F(EventManagerTest, SameMethodOnSameObjectIsEqual) {
  EXPECT_EQ(EventHandler::Of(&a, &Listener::OnChange), EventHandler::Of(&a, &Listener::OnChange));
  EXPECT_FALSE(EventHandler::Of(&a, &Listener::OnChange) == EventHandler::Of(&b, &Listener::OnChange));
  EXPECT_FALSE(EventHandler::Of(&a, &Listener::OnChange) == EventHandler::Of(&a, &Listener::OnValue));
  EXPECT_EQ(EventHandler::Of(&FreeHandler), EventHandler::Of(&FreeHandler));
  // The two lambdas have different types; object and key alone decide equality, which lets a
  // caller remove a keyed handler without keeping the lambda.
  EXPECT_EQ(EventHandler::Keyed(&a, "k", [] {}), EventHandler::Keyed(&a, "k", [] {}));
  EXPECT_FALSE(EventHandler::Keyed(&a, "k", [] {}) == EventHandler::Keyed(&a, "j", [] {}));
}

TEST_F(EventManagerTest, BaseClassMethodOnADerivedObject) {
  struct Derived : Listener {};
  Derived d;
  d.tag = "d";
  EventManager::AddEvent("E", &d, &Listener::OnChange);
  EventManager::DispatchEvent("E");
  // Added through a Derived pointer and removed through a Listener pointer: both bind to the same
  // object and method, so they match.
  EventManager::RemoveEvent("E", static_cast<Listener*>(&d), &Listener::OnChange);
  EXPECT_EQ(EventManager::HandlerCount("E"), 0u);
  EXPECT_EQ(calls, (std::vector<std::string>{"d"}));
}

TEST_F(EventManagerTest, AddedTwiceRunsTwiceAndRemovingOnceLeavesOne) {
  EventManager::AddEvent("E", &a, &Listener::OnChange);
  EventManager::AddEvent("E", &a, &Listener::OnChange);
  EventManager::DispatchEvent("E");
  // Duplicates are kept, not merged; a matching removal takes out one entry, so the count goes 2,
  // 1, 0.
  EXPECT_EQ(calls.size(), 2u);
  // A new handler value bound to the same object and method removes the earlier one.
  EventManager::RemoveEvent("E", EventHandler::Of(&a, &Listener::OnChange));
  EXPECT_EQ(EventManager::HandlerCount("E"), 1u);
  EventManager::RemoveEvent("E", &b, &Listener::OnChange);  // not registered: no change
  EXPECT_EQ(EventManager::HandlerCount("E"), 1u);
  EventManager::RemoveEvent("E", &a, &Listener::OnChange);
  EXPECT_EQ(EventManager::HandlerCount("E"), 0u);
  EventManager::RemoveEvent("missing", &a, &Listener::OnChange);
}

TEST_F(EventManagerTest, ArgumentMismatchStopsTheDispatchAtThatHandler) {
  struct Case {
    const char* what;
    std::function<void()> dispatch;
    std::vector<std::string> ranBefore;
  };
  // The handler order decides what each case records. Without an argument, OnChange on a runs,
  // OnValue throws and b is not reached. With one or two arguments the first handler, which takes
  // none, already throws, so the list stays empty.
  EventManager::AddEvent("E", &a, &Listener::OnChange);
  EventManager::AddEvent("E", &a, &Listener::OnValue);
  EventManager::AddEvent("E", &b, &Listener::OnChange);
  const Case cases[] = {
      {"no argument for a one-argument handler", [] { EventManager::DispatchEvent("E"); }, {"a"}},
      {"an argument for a handler of none", [] { EventManager::DispatchEvent("E", 1); }, {}},
      {"two arguments for one", [] { EventManager::DispatchEvent("E", 1, 2); }, {}},
  };
  for (const Case& c : cases) {
    calls.clear();
    EXPECT_THROW(c.dispatch(), EventArgumentError) << c.what;
    EXPECT_EQ(calls, c.ranBefore) << c.what;
  }
}

TEST_F(EventManagerTest, HandlerErrorReachesTheDispatcher) {
  EventManager::AddEvent("E", EventHandler::Keyed(&a, "boom", [] { throw std::runtime_error("boom"); }));
  EventManager::AddEvent("E", &b, &Listener::OnChange);
  EXPECT_THROW(EventManager::DispatchEvent("E"), std::runtime_error);
  EXPECT_TRUE(calls.empty());
}

TEST_F(EventManagerTest, ListChangedDuringDispatchDoesNotCutItShort) {
  EventManager::AddEvent("E", EventHandler::Keyed(&a, "remover", [this] {
                           calls.push_back("remover");
                           EventManager::RemoveEvent("E", &b, &Listener::OnChange);
                           EventManager::AddEvent("E", &a, &Listener::OnChange);
                         }));
  EventManager::AddEvent("E", &b, &Listener::OnChange);
  EXPECT_NO_THROW(EventManager::DispatchEvent("E"));
  // The walk is over the list as it was when the dispatch began.
  EXPECT_EQ(calls, (std::vector<std::string>{"remover", "b"}));
  calls.clear();
  // Without this removal the remover would run again and add a second entry for a. The empty
  // lambda is enough, since the key identifies the handler.
  EventManager::RemoveEvent("E", EventHandler::Keyed(&a, "remover", [] {}));
  EventManager::DispatchEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"a"}));
}

TEST_F(EventManagerTest, HandlerOfADestroyedComponentIsSkipped) {
  struct Screen : engine::Component {
    void Refresh() { g_calls->push_back("screen"); }
  };
  engine::Engine engine;
  auto* screen = engine::GameObject::Create("screen")->AddComponent<Screen>();
  EventManager::AddEvent("E", screen, &Screen::Refresh);
  EventManager::AddEvent("E", EventHandler::Keyed(screen, "lambda", [] { g_calls->push_back("lambda"); }));
  EventManager::DispatchEvent("E");
  // Both handlers are bound to the component, so both are skipped once it is gone, even the lambda
  // that does not use it. The second dispatch therefore adds nothing to the two recorded calls.
  engine::DestroyImmediate(&screen->gameObject());
  EventManager::DispatchEvent("E");
  EXPECT_EQ(calls, (std::vector<std::string>{"screen", "lambda"}));
}

TEST_F(EventManagerTest, DrainHandlesFiveNamesThenFiveCallbacksPerFrame) {
  for (int i = 0; i < 12; ++i) EventManager::MainThreadDispatchEvent("N" + std::to_string(i));
  for (int i = 0; i < 7; ++i)
    EventManager::Dispatch([this, i] { calls.push_back("cb" + std::to_string(i)); });
  // Running totals after each call: 12 names go as 5, 5 and 2, and 7 callbacks as 5 and 2. The
  // fourth call finds both queues empty and changes nothing.
  const std::vector<std::pair<size_t, size_t>> perFrame = {{5, 5}, {10, 7}, {12, 7}, {12, 7}};
  for (auto [names, callbacks] : perFrame) {
    EventManager::MainThreadCall();
    EXPECT_EQ(drained.size(), names);
    EXPECT_EQ(calls.size(), callbacks);
  }
  for (int i = 0; i < 12; ++i) EXPECT_EQ(drained[i], "N" + std::to_string(i));
  for (int i = 0; i < 7; ++i) EXPECT_EQ(calls[i], "cb" + std::to_string(i));
}

TEST_F(EventManagerTest, NamesRunBeforeCallbacksWithinAFrame) {
  EventManager::AddEvent("N", &a, &Listener::OnChange);
  // Queued first but run second: the name queue is drained before the callback queue, whatever the
  // order of arrival.
  EventManager::Dispatch([this] { calls.push_back("callback"); });
  EventManager::MainThreadDispatchEvent("N");
  EventManager::MainThreadCall();
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "callback"}));
}

TEST_F(EventManagerTest, ErrorInTheDrainIsLoggedAndTheRestWaitsForTheNextFrame) {
  EventManager::Dispatch([this] { calls.push_back("1"); });
  EventManager::Dispatch([] { throw std::runtime_error("callback failed"); });
  EventManager::Dispatch(EventManager::Callback{});  // empty: an error when its turn comes
  EventManager::Dispatch([this] { calls.push_back("4"); });
  // The second callback throws after the first has run. It has already left the queue, so the
  // empty one and the last remain, which makes 2; if it stayed, it would fail again on the next
  // call and block those behind it.
  EventManager::MainThreadCall();
  EXPECT_EQ(calls, (std::vector<std::string>{"1"}));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0], "callback failed");
  EXPECT_EQ(EventManager::QueuedCallbackCount(), 2u);
  // The empty callback costs this whole frame, so the last one has to wait for the third call.
  EventManager::MainThreadCall();
  EXPECT_EQ(errors.size(), 2u);
  EventManager::MainThreadCall();
  EXPECT_EQ(calls, (std::vector<std::string>{"1", "4"}));
}

TEST_F(EventManagerTest, HandlerErrorInTheDrainEndsThatFrame) {
  EventManager::AddEvent("bad", &a, &Listener::OnValue);  // dispatched without an argument
  EventManager::MainThreadDispatchEvent("bad");
  EventManager::MainThreadDispatchEvent(EventName::IsOrganic);  // nobody listens
  EventManager::Dispatch([this] { calls.push_back("callback"); });
  // The failed name ends the frame for both queues: neither the second name nor the callback runs
  // until the next call.
  EventManager::MainThreadCall();
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_TRUE(calls.empty());
  EventManager::MainThreadCall();
  EXPECT_EQ(drained, (std::vector<std::string>{"bad", "IsOrganic"}));
  EXPECT_EQ(calls, (std::vector<std::string>{"callback"}));
}

}  // namespace
