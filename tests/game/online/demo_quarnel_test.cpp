/*
 * Runs the sample component against the simulated SDK and checks from the SDK's own log that it
 * made the expected calls and sent its events.
 */
#include "game/online/demo_quarnel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "sdk/simulated_sdk.h"

namespace {

TEST(DemoQuarnelTest, TheSampleCallsTheSdkOperationsOnceAnswered) {
  engine::Log::SetEchoEnabled(false);
  engine::Engine engine;
  sdk_sim::SimulatedSdk sdk(sdk_sim::Settings{});
  sdk.FollowEngine(engine);
  engine::GameObject::Create("demo")->AddComponent<DemoQuarnel>();
  // 600 frames are 10 virtual seconds. RunPending after each tick delivers the due answers, which
  // the sample needs before it goes on.
  for (int i = 0; i < 600; ++i) {
    engine.Tick(1.0f / 60);
    sdk.RunPending();
  }
  auto calls = sdk.CallLines();
  // Matches only the start of a line, so what follows the method name does not matter.
  auto called = [&](const std::string& prefix) {
    return std::any_of(calls.begin(), calls.end(),
                       [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  for (const char* method :
       {"GetInitState", "GetGoldCashOut", "GetOfferwall", "Pay", "Login", "GuestLogin", "Logout"})
    EXPECT_TRUE(called(method)) << method;
  EXPECT_GE(sdk.EventLines().size(), 3u);  // level enter, level pass and the custom event
  engine::Log::SetEchoEnabled(true);
}

}  // namespace
