#include "engine/platform/java_bridge.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine::java {
namespace {

// Records each callback as text. The handlers capture this, so a copied or moved listener would
// still write to the first object. The two onResult entries are overloads told apart by their
// arguments.
class ProbeListener : public JavaProxy {
 public:
  ProbeListener() : JavaProxy("com.example.Bridge$Listener") {
    Implement<std::string, bool>("onResult", [this](std::string text, bool flag) {
      calls.push_back("onResult(" + text + "," + (flag ? "true" : "false") + ")");
    });
    Implement<>("onResult", [this] { calls.push_back("onResult()"); });
    Implement<double>("onReward", [this](double revenue) {
      calls.push_back("onReward(" + std::to_string(revenue) + ")");
      return 7;
    });
  }
  std::vector<std::string> calls;
};

// One boxed value with the type and the printed form expected of it.
struct BoxCase {
  JavaValue value;
  JavaType type;
  std::string text;
};

TEST(JavaBridge, BoxesEachKindWithItsJavaType) {
  auto proxy = std::make_shared<ProbeListener>();
  // Strings print quoted and escaped, so they differ from bare numbers and null. A proxy prints
  // only the part of its class name after the dollar sign. Empty proxy pointers and empty objects
  // box as plain null.
  const std::vector<BoxCase> cases = {
      {JavaValue(int32_t{320}), JavaType::Int, "320"},
      {JavaValue(int64_t{-5}), JavaType::Long, "-5"},
      {JavaValue(false), JavaType::Bool, "false"},
      {JavaValue(true), JavaType::Bool, "true"},
      {JavaValue(1.5), JavaType::Double, "1.5"},
      {JavaValue("a \"b\""), JavaType::String, "\"a \\\"b\\\"\""},
      {JavaValue(std::string()), JavaType::String, "\"\""},
      {JavaValue(std::vector<int64_t>{100, 200}), JavaType::LongArray, "[100,200]"},
      {JavaValue(proxy), JavaType::Proxy, "proxy(Listener)"},
      {JavaValue(nullptr), JavaType::Null, "null"},
      {JavaValue(std::shared_ptr<JavaProxy>()), JavaType::Null, "null"},
      {JavaValue(JavaObject()), JavaType::Null, "null"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.value.type(), c.type) << c.text;
    EXPECT_EQ(c.value.ToString(), c.text);
  }
}

TEST(JavaBridge, UnboxingAnotherTypeIsAnError) {
  EXPECT_EQ(JavaValue(int32_t{3}).As<int32_t>(), 3);
  // There is no widening or narrowing, even where the number would fit.
  EXPECT_THROW(JavaValue(int32_t{3}).As<int64_t>(), JavaException);
  EXPECT_THROW(JavaValue(int64_t{3}).As<int32_t>(), JavaException);
  EXPECT_THROW(JavaValue(1.0).As<bool>(), JavaException);
  EXPECT_THROW(JavaValue().As<std::string>(), JavaException);
  // Null unboxes to an empty proxy or object, but there is no such form for a string, which throws
  // above.
  EXPECT_EQ(JavaValue().As<std::shared_ptr<JavaProxy>>(), nullptr);
  EXPECT_TRUE(JavaValue().As<JavaObject>().IsNull());
}

// Registers one class for each test. Its handlers capture the fixture, so TearDown has to remove
// the class before the fixture is destroyed.
class JavaBridgeRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    JavaClassDefinition def;
    def.name = "com.example.Bridge";
    def.statics.Add<std::string, std::string, std::string>(
        "Event", [this](std::string kind, std::string name, std::string value) {
          log.push_back("Event " + kind + " " + name + " " + value);
        });
    def.statics.Add<std::string>("IsReady", [](std::string key) { return key == "yes"; });
    // Ignores the key and returns the flag, so a caller can tell which overload ran.
    def.statics.Add<std::string, bool>("IsReady", [](std::string, bool safe) { return safe; });
    def.statics.Add<std::vector<int64_t>>("Vibrate", [this](std::vector<int64_t> pattern) {
      log.push_back("Vibrate " + std::to_string(pattern.size()));
    });
    def.statics.Add<std::shared_ptr<JavaProxy>>("Listen",
                                                [this](std::shared_ptr<JavaProxy> p) { listener = p; });
    def.statics.Add<>("Fail", []() -> void { throw JavaException("java.lang.IllegalStateException: boom"); });
    def.staticFields["VERSION"] = "1.0";
    // Notes the method name and argument count of static calls, whether or not a handler matches.
    def.onStaticCall = [this](const std::string& method, const JavaArgs& args) {
      seen.push_back(method + " " + std::to_string(args.size()));
    };
    RegisterClass(std::move(def));
  }
  void TearDown() override { UnregisterClass("com.example.Bridge"); }

  std::vector<std::string> log, seen;
  std::shared_ptr<JavaProxy> listener;
};

TEST_F(JavaBridgeRegistry, RoutesStaticCallsByNameAndArgumentTypes) {
  JavaClass bridge("com.example.Bridge");
  bridge.CallStatic("Event", {"CUSTOM", "OpenGame", "1"});
  EXPECT_TRUE(bridge.CallStatic<bool>("IsReady", {"yes"}));
  EXPECT_FALSE(bridge.CallStatic<bool>("IsReady", {"no"}));
  // The one-argument overload would return false for "no", so true proves that the second one was
  // chosen.
  EXPECT_TRUE(bridge.CallStatic<bool>("IsReady", {"no", true}));
  bridge.CallStatic("Vibrate", {std::vector<int64_t>{1, 2, 3}});
  EXPECT_EQ(log, (std::vector<std::string>{"Event CUSTOM OpenGame 1", "Vibrate 3"}));
  EXPECT_EQ(bridge.GetStatic<std::string>("VERSION"), "1.0");
  // A static field takes the type of whatever is stored: this one changes from string to int.
  bridge.SetStatic("VERSION", int32_t{2});
  EXPECT_EQ(bridge.GetStatic<int32_t>("VERSION"), 2);
}

TEST_F(JavaBridgeRegistry, MissingClassMethodOrOverloadIsAnErrorToTheCaller) {
  EXPECT_THROW(JavaClass("com.example.Missing"), JavaException);
  JavaClass bridge("com.example.Bridge");
  EXPECT_THROW(bridge.CallStatic("NoSuchMethod"), JavaException);
  EXPECT_THROW(bridge.CallStatic("Event", {"CUSTOM", "OpenGame"}), JavaException);  // too few
  EXPECT_THROW(bridge.CallStatic("Event", {"CUSTOM", "OpenGame", int32_t{1}}),
               JavaException);  // int for String
  EXPECT_THROW(bridge.CallStatic("IsReady", {"key", int32_t{1}}), JavaException);
  EXPECT_THROW(bridge.CallStatic("Fail"), JavaException);
  EXPECT_THROW(bridge.CallStatic<bool>("Event", {"a", "b", "c"}), JavaException);  // void has no result
  EXPECT_THROW(bridge.GetStatic<std::string>("NOPE"), JavaException);
  try {
    // The double in second place matches no overload, and the message must list the argument types
    // as passed.
    bridge.CallStatic("Event", {"CUSTOM", 1.5, "x"});
    FAIL();
  } catch (const JavaException& e) {
    EXPECT_NE(std::string(e.what()).find("Event(String, double, String)"), std::string::npos) << e.what();
  }
  // The observer sees rejected calls too.
  EXPECT_EQ(seen.size(), 7u);
  EXPECT_EQ(seen.front(), "NoSuchMethod 0");
}

TEST_F(JavaBridgeRegistry, NullMatchesAReferenceParameter) {
  JavaClass bridge("com.example.Bridge");
  // The pointer was already null, so what this shows is that the call finds its overload without
  // throwing.
  bridge.CallStatic("Listen", {nullptr});
  EXPECT_EQ(listener, nullptr);
  auto probe = std::make_shared<ProbeListener>();
  bridge.CallStatic("Listen", {probe});
  EXPECT_EQ(listener, probe);
  EXPECT_THROW(bridge.CallStatic("IsReady", {nullptr, nullptr}),
               JavaException);  // boolean is not a reference
}

TEST(JavaBridge, ProxyIsInvokedByNameArityAndTypes) {
  ProbeListener probe;
  probe.Invoke("onResult", {"id", true});
  probe.Invoke("onResult", {});
  // The handler returns a plain int, which comes back boxed as Int.
  EXPECT_EQ(probe.Invoke("onReward", {0.5}).As<int32_t>(), 7);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"onResult(id,true)", "onResult()", "onReward(0.500000)"}));
  // Overloads exist for two arguments and for none, but not for one.
  EXPECT_THROW(probe.Invoke("onResult", {"id"}), JavaException);
  // An int is not widened to the double that the handler takes.
  EXPECT_THROW(probe.Invoke("onReward", {int32_t{1}}), JavaException);
  EXPECT_THROW(probe.Invoke("onClosed", {}), JavaException);
  EXPECT_THROW(probe.Invoke("onResult", {nullptr, true}),
               JavaException);  // null text reaches As<std::string>
  // Asks by name alone, without regard to arguments.
  EXPECT_TRUE(probe.Implements("onReward"));
  EXPECT_FALSE(probe.Implements("onClosed"));
}

TEST(JavaBridge, ObjectsChainCallsAndFieldsLikeTheLocaleQuery) {
  // The chain is built from the inside out, since each object is handed to the one that returns or
  // holds it: locale, configuration, resources, activity.
  JavaMethods localeMethods;
  localeMethods.Add<>("toLanguageTag", [] { return std::string("de-AT"); });
  localeMethods.Add<>("getCountry", [] { return std::string("AT"); });
  JavaObject locale = JavaObject::Create("java.util.Locale", std::move(localeMethods));
  JavaObject configuration =
      JavaObject::Create("android.content.res.Configuration", {}, {{"locale", locale}});
  JavaMethods resourceMethods;
  resourceMethods.Add<>("getConfiguration", [configuration] { return configuration; });
  JavaObject resources = JavaObject::Create("android.content.res.Resources", std::move(resourceMethods));
  JavaMethods activityMethods;
  activityMethods.Add<>("getResources", [resources] { return resources; });
  JavaClassDefinition player;
  player.name = kPlayerClass;
  player.staticFields["currentActivity"] =
      JavaObject::Create("android.app.Activity", std::move(activityMethods));
  RegisterClass(std::move(player));

  auto activity = JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity");
  auto localeObject = activity.Call<JavaObject>("getResources")
                          .Call<JavaObject>("getConfiguration")
                          .Get<JavaObject>("locale");
  EXPECT_EQ(localeObject.Call<std::string>("toLanguageTag"), "de-AT");
  EXPECT_EQ(localeObject.Call<std::string>("getCountry"), "AT");
  EXPECT_EQ(localeObject.className(), "java.util.Locale");
  EXPECT_THROW(activity.Call<JavaObject>("getResources").Get<JavaObject>("missing"), JavaException);
  // Calling a method on an empty object throws instead of being ignored.
  EXPECT_THROW(JavaObject().Call("getResources"), JavaException);
  // There is no fixture here, so the test cleans up the global table itself.
  UnregisterClass(kPlayerClass);
  EXPECT_FALSE(IsClassRegistered(kPlayerClass));
}

// Four threads call, write a field and register classes at the same time. An exception escaping a
// thread would end the whole process, so simply finishing is part of the check.
TEST(JavaBridgeThreaded, ConcurrentCallsAndRegistrationsAreSafe) {
  JavaClassDefinition def;
  def.name = "com.example.Counter";
  std::atomic<int> count{0};
  def.statics.Add<int32_t>("Add", [&count](int32_t n) { count += n; });
  RegisterClass(std::move(def));
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < 200; ++i) {
        JavaClass counter("com.example.Counter");
        counter.CallStatic("Add", {int32_t{1}});
        counter.SetStatic("last", int32_t{t});
        (void)counter.GetStatic<int32_t>("last");
        JavaClassDefinition other;
        other.name = "com.example.Other" + std::to_string(t);
        // The same name is registered 200 times by its thread, so registering again must be
        // accepted.
        RegisterClass(std::move(other));
      }
    });
  }
  for (auto& th : threads) th.join();
  // 4 threads times 200 calls of 1. The joins come first so that no call is still running.
  EXPECT_EQ(count.load(), 800);
  // The handler refers to the local count, so the class must be gone before the test returns.
  UnregisterClass("com.example.Counter");
  for (int t = 0; t < 4; ++t) UnregisterClass("com.example.Other" + std::to_string(t));
}

}  // namespace
}  // namespace engine::java
