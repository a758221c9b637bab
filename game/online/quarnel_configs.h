#pragma once
// Configuration records that were once sent to the SDK's "init" call. The SDK now initialises
// itself when the app starts (ask GetInitState for its answer); nothing builds these any more,
// but the init operations of the bridge still take them.
#include <string>

namespace QuarnelSDK {

struct QuarnelConfig {
  std::string adjust_token, event_adv_token, event_active_token, topon_appid, topon_appkey, topon_rewordvideo,
      topon_interstitial, tapjoy_sdkkey, tapjoy_offerwall, ironsource_appkey;

  QuarnelConfig(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                std::string topon_appid, std::string topon_appkey, std::string topon_rewordvideo,
                std::string topon_interstitial, std::string tapjoy_sdkkey, std::string ironsource_appkey);
  std::string ToJson() const;
};

struct QuarnelConfigIS {
  std::string adjust_token, event_adv_token, event_active_token, appkey, tapjoy_sdkkey, tapjoy_offerwall,
      admob_openadid;
  bool isAutoOpenAd = false;
  std::string rewordvideo, interstitial, banner;

  // From the Android fields of the build's SDK settings.
  QuarnelConfigIS();
  QuarnelConfigIS(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                  std::string appkey, std::string tapjoy_sdkkey);
  std::string ToJson() const;
};

struct QuarnelConfigMAX {
  std::string adjust_token, event_adv_token, event_active_token, appkey, rewordvideo, interstitial,
      tapjoy_sdkkey, tapjoy_offerwall, ironsource_appkey;

  QuarnelConfigMAX(std::string adjust_token, std::string event_adv_token, std::string event_active_token,
                   std::string appkey, std::string rewordvideo, std::string interstitial,
                   std::string tapjoy_sdkkey, std::string ironsource_appkey);
  std::string ToJson() const;
};

}  // namespace QuarnelSDK
