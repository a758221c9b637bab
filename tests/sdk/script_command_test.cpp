/*
 * Checks that a line of text steers a simulated SDK: the first word picks a setting or an action,
 * the rest is its value. Ads and payments to act on are made through the Java bridge first. A
 * well-formed command with nothing to act on throws logic_error, a malformed one invalid_argument.
 */
#include "sdk/script_command.h"

#include <gtest/gtest.h>

#include "engine/core/application_events.h"
#include "engine/platform/java_bridge.h"
#include "sdk/simulated_sdk.h"

namespace sdk_sim {
namespace {

TEST(SdkScriptCommandTest, SetsSettingsAndActsOnTheShownAdAndWaitingPayments) {
  SimulatedSdk sdk;
  RunScriptCommand(sdk, "network Ad Net 1");
  RunScriptCommand(sdk, "  organic   false ");
  RunScriptCommand(sdk, "ready.UIGame_Next_IntAd_Success false");
  RunScriptCommand(sdk, "payResult manual");
  EXPECT_EQ(sdk.settings().network, "Ad Net 1");
  EXPECT_FALSE(sdk.settings().organic);
  EXPECT_FALSE(sdk.settings().ready.at("UIGame_Next_IntAd_Success"));

  EXPECT_THROW(RunScriptCommand(sdk, "close-ad"), std::logic_error);
  engine::java::JavaClass(kBridgeClass).CallStatic("ShowOpenAd");
  RunScriptCommand(sdk, "close-ad");
  EXPECT_FALSE(sdk.CurrentAd());
  EXPECT_THROW(RunScriptCommand(sdk, "reward"), std::logic_error);

  engine::java::JavaClass(kBridgeClass).CallStatic("Pay", {R"({"productId":"p"})", nullptr});
  engine::java::JavaClass(kBridgeClass).CallStatic("Pay", {R"({"productId":"p"})", nullptr});
  // Under manual both payments are still waiting; these two commands settle one each, which leaves
  // none.
  RunScriptCommand(sdk, "pay-ok com.and.mopsel.noads");
  RunScriptCommand(sdk, "pay-fail -2");
  EXPECT_EQ(sdk.PendingPayments(), 0u);
  // Showing the ad posts platform events to a shared queue, emptied here for the next test.
  engine::ApplicationEvents::Drain();
}

TEST(SdkScriptCommandTest, BadUsageIsAClearError) {
  SimulatedSdk sdk;
  for (const char* bad : {"", "organic", "organic maybe", "nosuch 1", "pay-fail x", "pay-ok", "close-ad now"})
    EXPECT_THROW(RunScriptCommand(sdk, bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace sdk_sim
