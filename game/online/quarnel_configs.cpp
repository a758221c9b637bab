/*
 * Builds three variants of a settings record and turns each into JSON text for the bridge's init
 * operations. A record is filled by a constructor, either from the caller's texts or, for the
 * default QuarnelConfigIS, from the shared QuarnelSettings object; ToJson then reads the fields as
 * they stand at that moment. The fields are public, so those that a constructor leaves alone can
 * be set between the two steps. The JSON member names repeat the field names, spelling included,
 * and are part of what the receiver sees, so renaming a field here must not change its quoted key.
 */
#include "game/online/quarnel_configs.h"

#include "engine/core/log.h"
#include "game/online/ordered_json.h"
#include "game/online/quarnel_settings.h"

namespace QuarnelSDK {
namespace {

// Logs a notice, at error level, that the SDK initialises itself at app start and that
// GetInitState gives the outcome. It only logs: nothing is thrown and the record is still built.
void WarnSelfInitialising() {
  engine::Log::Error(
      "* 注意:新版本已在APP启动时自动初始化 无需再手动初始化 请调用 GetInitState 接口获取SDK初始化结果");
}

using online_json::Member;

}  // namespace

// In the initialiser list the outer name is the field and the one inside std::move is the
// parameter. In the body the same names mean the parameters, already moved from by then.
// tapjoy_offerwall has no parameter and starts empty.
QuarnelConfig::QuarnelConfig(std::string adjust_token, std::string event_adv_token,
                             std::string event_active_token, std::string topon_appid,
                             std::string topon_appkey, std::string topon_rewordvideo,
                             std::string topon_interstitial, std::string tapjoy_sdkkey,
                             std::string ironsource_appkey)
    : adjust_token(std::move(adjust_token)),
      event_adv_token(std::move(event_adv_token)),
      event_active_token(std::move(event_active_token)),
      topon_appid(std::move(topon_appid)),
      topon_appkey(std::move(topon_appkey)),
      topon_rewordvideo(std::move(topon_rewordvideo)),
      topon_interstitial(std::move(topon_interstitial)),
      tapjoy_sdkkey(std::move(tapjoy_sdkkey)),
      ironsource_appkey(std::move(ironsource_appkey)) {
  WarnSelfInitialising();
}

// The argument order fixes the order of the JSON members; tapjoy_offerwall comes before
// ironsource_appkey, as in the struct.
std::string QuarnelConfig::ToJson() const {
  return online_json::Object(
      Member("adjust_token", adjust_token), Member("event_adv_token", event_adv_token),
      Member("event_active_token", event_active_token), Member("topon_appid", topon_appid),
      Member("topon_appkey", topon_appkey), Member("topon_rewordvideo", topon_rewordvideo),
      Member("topon_interstitial", topon_interstitial), Member("tapjoy_sdkkey", tapjoy_sdkkey),
      Member("tapjoy_offerwall", tapjoy_offerwall), Member("ironsource_appkey", ironsource_appkey));
}

// Copies the settings once, so later changes to QuarnelSettings do not reach a record already
// built.
QuarnelConfigIS::QuarnelConfigIS() {
  WarnSelfInitialising();
  QuarnelSettings& s = QuarnelSettings::Instance();
  adjust_token = s.andAdjustToken;
  event_adv_token = s.andEventAdvToken;
  event_active_token = s.andEventActiveToken;
  appkey = s.andAppkey;
  tapjoy_sdkkey = s.andTapjoykey;
  admob_openadid = s.andAdmobOpenAdId;
  isAutoOpenAd = s.andAdmobIsAutoOpenAd;
  rewordvideo = s.andRewordVideo;
  interstitial = s.andIntersVideo;
  banner = s.andBanner;
}

// The open-ad, video, interstitial and banner fields keep their defaults here, with isAutoOpenAd
// false; only the default constructor fills them.
QuarnelConfigIS::QuarnelConfigIS(std::string adjust_token, std::string event_adv_token,
                                 std::string event_active_token, std::string appkey,
                                 std::string tapjoy_sdkkey)
    : adjust_token(std::move(adjust_token)),
      event_adv_token(std::move(event_adv_token)),
      event_active_token(std::move(event_active_token)),
      appkey(std::move(appkey)),
      tapjoy_sdkkey(std::move(tapjoy_sdkkey)) {
  WarnSelfInitialising();
}

// isAutoOpenAd is passed as a bool, unlike the other members, which are texts.
std::string QuarnelConfigIS::ToJson() const {
  return online_json::Object(
      Member("adjust_token", adjust_token), Member("event_adv_token", event_adv_token),
      Member("event_active_token", event_active_token), Member("appkey", appkey),
      Member("tapjoy_sdkkey", tapjoy_sdkkey), Member("tapjoy_offerwall", tapjoy_offerwall),
      Member("admob_openadid", admob_openadid), Member("isAutoOpenAd", isAutoOpenAd),
      Member("rewordvideo", rewordvideo), Member("interstitial", interstitial), Member("banner", banner));
}

QuarnelConfigMAX::QuarnelConfigMAX(std::string adjust_token, std::string event_adv_token,
                                   std::string event_active_token, std::string appkey,
                                   std::string rewordvideo, std::string interstitial,
                                   std::string tapjoy_sdkkey, std::string ironsource_appkey)
    : adjust_token(std::move(adjust_token)),
      event_adv_token(std::move(event_adv_token)),
      event_active_token(std::move(event_active_token)),
      appkey(std::move(appkey)),
      rewordvideo(std::move(rewordvideo)),
      interstitial(std::move(interstitial)),
      tapjoy_sdkkey(std::move(tapjoy_sdkkey)),
      ironsource_appkey(std::move(ironsource_appkey)) {}

// Has the single appkey where QuarnelConfig has the topon_ pair, so the two texts are not
// interchangeable.
std::string QuarnelConfigMAX::ToJson() const {
  return online_json::Object(Member("adjust_token", adjust_token), Member("event_adv_token", event_adv_token),
                             Member("event_active_token", event_active_token), Member("appkey", appkey),
                             Member("rewordvideo", rewordvideo), Member("interstitial", interstitial),
                             Member("tapjoy_sdkkey", tapjoy_sdkkey),
                             Member("tapjoy_offerwall", tapjoy_offerwall),
                             Member("ironsource_appkey", ironsource_appkey));
}

}  // namespace QuarnelSDK
