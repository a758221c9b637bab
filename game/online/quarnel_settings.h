/*
 * Holds the settings as plain public fields with defaults, and offers static properties that read
 * and change the one shared object. A property call goes through Instance, which loads the
 * resource if needed, so no set-up call has to come first. A setter may then run the callbacks
 * registered with RegisterChangeEventCallback. Changes live in memory only, and Reset drops them
 * together with the object.
 */
#pragma once
// The build's keys for the SDK (advertising, attribution and mediation keys per platform, and
// social-login settings), read from the settings resource "QuarnelSettings" (a JSON text
// resource whose members are the field names; missing members keep their defaults). The SDK
// initialises itself, so only the legacy configuration QuarnelConfigIS reads these.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace QuarnelSDK {

// The defaulted comparison is needed by the AppLinkSchemes setter, which compares whole vectors of
// this type to find out whether anything changed.
struct UrlSchemes {
  std::vector<std::string> list;
  bool operator==(const UrlSchemes&) const = default;
};

// One shared instance is meant to be reached through the static functions. Writing a field
// directly on the object works but bypasses the change callbacks, so code that relies on them has
// to use the setters or call SettingsChanged itself.
class QuarnelSettings {
 public:
  using OnChangeCallback = std::function<void()>;

  // Selection of the app entry in the login lists.
  int selectedAndroidAppIndex = 0;
  // AppId and ClientToken do not look at this index; they select by the Android one on every
  // platform.
  int selectedIOSAppIndex = 0;

  // Social login.
  std::string ggclientId, andfacebookappId, iosfacebookappId;
  // This list and appIds are read at the same index, so entry n of one belongs to entry n of the
  // other. Each starts with one entry, which makes the default index 0 valid. If one list is
  // shorter, its getter returns an empty string for the indexes beyond its end.
  std::vector<std::string> clientTokens{""};
  std::vector<std::string> appIds{"0"};
  std::vector<std::string> appLabels{"App Name"};
  bool cookie = true, logging = true, status = true, frictionlessRequests = true, xfbml = false;
  std::string androidKeystorePath, iosURLSuffix;
  // Starts with one element whose own list is empty, so the outer vector has size 1, not 0, by
  // default.
  std::vector<UrlSchemes> appLinkSchemes{UrlSchemes{}};
  std::string uploadAccessToken;
  bool autoLogAppEventsEnabled = true, advertiserIDCollectionEnabled = true;

  // Android.
  std::string andAdjustToken, andEventAdvToken, andEventActiveToken;
  std::string andAppkey, andRewordVideo, andIntersVideo, andBanner;
  bool andFCM = false;
  std::string andTapjoykey, andTapjoyOfferwall, andIronsourceAppkey, andToponAppId, andToponAppKey;
  std::string andMaxSdkKey, andMaxOpenAdId, andMaxRewardedAdId, andMaxInterstitialAdId, andMaxBannerAdId;
  std::string andPayPublicKey, andPayJson;
  std::string andAdmobAppId, andAdmobOpenAdId;
  bool andAdmobIsAutoOpenAd = true;

  // iOS.
  std::string iosAdjustToken, iosEventAdvToken, iosEventActiveToken;
  std::string iosAppkey, iosRewordVideo, iosIntersVideo, iosBanner, iosTapjoykey;
  std::string iosAdmobAppId, iosAdmobOpenAdId;
  std::string iosMaxSdkKey, iosMaxRewardedAdId, iosMaxInterstitialAdId;
  bool iosInAppPurchase = false, iosSignInWithApple = false, iosAdmobIsAutoOpenAd = true;

  // The loaded settings, or defaults when the resource is missing or malformed.
  static QuarnelSettings& Instance();
  // The loaded settings, or nullptr when the resource is missing or malformed.
  static QuarnelSettings* NullableInstance();
  // Forgets the loaded settings (tests).
  static void Reset();

  // Calls the registered callbacks synchronously, in the order of registration, before it returns.
  // An exception from one of them reaches the caller and skips the rest.
  static void SettingsChanged();
  // Returns the id needed to unregister. Ids start at 1 and are not reused, so an old id cannot
  // remove a newer callback. Registering the same function twice gives two entries, and both are
  // called.
  static int RegisterChangeEventCallback(OnChangeCallback callback);
  // An id that is unknown or already removed changes nothing.
  static void UnregisterChangeEventCallback(int id);

  // The entries of appIds and clientTokens at selectedAndroidAppIndex, trimmed; "" out of range.
  static std::string AppId();
  // With clientTokens {" abc "} and index 0 this gives "abc"; with index 1 or -1 it gives an empty
  // string.
  static std::string ClientToken();
  // False for an index outside the list, a blank entry or the entry "0"; the format of an id is
  // not checked otherwise.
  static bool IsValidAppId();
  static std::string ChannelUrl() { return "/channel.html"; }

  // Properties over Instance(). Setters change only a differing value; those of the ad and
  // event keys then stop, all others tell the change callbacks.
#define QUARNEL_SETTING(Type, Name, field, notify) \
  static Type Name() {                             \
    return Instance().field;                       \
  }                                                \
  static void Set##Name(Type value) {              \
    QuarnelSettings& s = Instance();               \
    if (s.field == value) return;                  \
    s.field = std::move(value);                    \
    if (notify) SettingsChanged();                 \
  }
  // The last argument decides whether a change is announced. SetAndFCM(true) on the default false
  // stores the value and then runs the callbacks, which already read true; a second
  // SetAndFCM(true) returns at the comparison. SetAndAppkey stores silently, as do the other five
  // entries with false, all of them Android settings; their iOS counterparts do announce. Getters
  // return copies, so editing the vector from AppIds() has no effect until it is passed to
  // SetAppIds. A new property also needs its field above, and a READ in Parse if the resource
  // should supply it.
  QUARNEL_SETTING(std::string, AndAdjustToken, andAdjustToken, true)
  QUARNEL_SETTING(std::string, AndEventAdvToken, andEventAdvToken, false)
  QUARNEL_SETTING(std::string, AndEventActiveToken, andEventActiveToken, false)
  QUARNEL_SETTING(std::string, AndAppkey, andAppkey, false)
  QUARNEL_SETTING(std::string, AndRewordVideo, andRewordVideo, false)
  QUARNEL_SETTING(std::string, AndIntersVideo, andIntersVideo, false)
  QUARNEL_SETTING(std::string, AndBanner, andBanner, false)
  QUARNEL_SETTING(bool, AndFCM, andFCM, true)
  QUARNEL_SETTING(std::string, AndTapjoykey, andTapjoykey, true)
  QUARNEL_SETTING(std::string, AndTapjoyOfferwall, andTapjoyOfferwall, true)
  QUARNEL_SETTING(std::string, AndIronsourceAppkey, andIronsourceAppkey, true)
  QUARNEL_SETTING(std::string, AndAdmobAppId, andAdmobAppId, true)
  QUARNEL_SETTING(std::string, AndAdmobOpenAdId, andAdmobOpenAdId, true)
  QUARNEL_SETTING(bool, AndAdmobIsAutoOpenAd, andAdmobIsAutoOpenAd, true)
  QUARNEL_SETTING(std::string, IosAdjustToken, iosAdjustToken, true)
  QUARNEL_SETTING(std::string, IosAppkey, iosAppkey, true)
  QUARNEL_SETTING(std::string, IosAdmobOpenAdId, iosAdmobOpenAdId, true)
  QUARNEL_SETTING(bool, IosAdmobIsAutoOpenAd, iosAdmobIsAutoOpenAd, true)
  QUARNEL_SETTING(std::string, GgclientId, ggclientId, true)
  QUARNEL_SETTING(std::vector<std::string>, AppIds, appIds, true)
  QUARNEL_SETTING(std::vector<std::string>, AppLabels, appLabels, true)
  QUARNEL_SETTING(std::vector<std::string>, ClientTokens, clientTokens, true)
  QUARNEL_SETTING(bool, Cookie, cookie, true)
  QUARNEL_SETTING(bool, Logging, logging, true)
  QUARNEL_SETTING(bool, Status, status, true)
  QUARNEL_SETTING(bool, Xfbml, xfbml, true)
  QUARNEL_SETTING(bool, FrictionlessRequests, frictionlessRequests, true)
  QUARNEL_SETTING(int, SelectedAndroidAppIndex, selectedAndroidAppIndex, true)
  QUARNEL_SETTING(int, SelectedIOSAppIndex, selectedIOSAppIndex, true)
  QUARNEL_SETTING(std::string, AndfacebookappId, andfacebookappId, true)
  QUARNEL_SETTING(std::string, IosfacebookappId, iosfacebookappId, true)
  QUARNEL_SETTING(std::string, AndroidKeystorePath, androidKeystorePath, true)
  QUARNEL_SETTING(std::string, IosURLSuffix, iosURLSuffix, true)
  QUARNEL_SETTING(std::vector<UrlSchemes>, AppLinkSchemes, appLinkSchemes, true)
  QUARNEL_SETTING(std::string, UploadAccessToken, uploadAccessToken, true)
  QUARNEL_SETTING(bool, AutoLogAppEventsEnabled, autoLogAppEventsEnabled, true)
  QUARNEL_SETTING(bool, AdvertiserIDCollectionEnabled, advertiserIDCollectionEnabled, true)
  QUARNEL_SETTING(std::string, AndToponAppId, andToponAppId, true)
  QUARNEL_SETTING(std::string, AndToponAppKey, andToponAppKey, true)
  QUARNEL_SETTING(std::string, AndMaxSdkKey, andMaxSdkKey, true)
  QUARNEL_SETTING(std::string, AndMaxOpenAdId, andMaxOpenAdId, true)
  QUARNEL_SETTING(std::string, AndMaxRewardedAdId, andMaxRewardedAdId, true)
  QUARNEL_SETTING(std::string, AndMaxInterstitialAdId, andMaxInterstitialAdId, true)
  QUARNEL_SETTING(std::string, AndMaxBannerAdId, andMaxBannerAdId, true)
  QUARNEL_SETTING(std::string, AndPayPublicKey, andPayPublicKey, true)
  QUARNEL_SETTING(std::string, AndPayJson, andPayJson, true)
  QUARNEL_SETTING(std::string, IosEventAdvToken, iosEventAdvToken, true)
  QUARNEL_SETTING(std::string, IosEventActiveToken, iosEventActiveToken, true)
  QUARNEL_SETTING(std::string, IosRewordVideo, iosRewordVideo, true)
  QUARNEL_SETTING(std::string, IosIntersVideo, iosIntersVideo, true)
  QUARNEL_SETTING(std::string, IosBanner, iosBanner, true)
  QUARNEL_SETTING(std::string, IosTapjoykey, iosTapjoykey, true)
  QUARNEL_SETTING(std::string, IosAdmobAppId, iosAdmobAppId, true)
  QUARNEL_SETTING(std::string, IosMaxSdkKey, iosMaxSdkKey, true)
  QUARNEL_SETTING(std::string, IosMaxRewardedAdId, iosMaxRewardedAdId, true)
  QUARNEL_SETTING(std::string, IosMaxInterstitialAdId, iosMaxInterstitialAdId, true)
  QUARNEL_SETTING(bool, IosInAppPurchase, iosInAppPurchase, true)
  QUARNEL_SETTING(bool, IosSignInWithApple, iosSignInWithApple, true)
#undef QUARNEL_SETTING

 private:
  // Only declared here and defined in the source file, which keeps the instance, load flag and
  // callback list out of reach of other code. Its layout can change without touching this header.
  struct Registry;
  static Registry& State();
};

}  // namespace QuarnelSDK
