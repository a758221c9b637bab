/*
 * Loads the SDK settings from a JSON resource on first use and keeps them as one shared object.
 * NullableInstance does the loading and may return null; Instance builds on it and falls back to
 * default settings, and the app id and token lookups go through Instance. The registry also holds
 * the change callbacks, which run when SettingsChanged is called and survive a Reset.
 */
#include "game/online/quarnel_settings.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/net/outside_json.h"
#include "game/online/ordered_json.h"

namespace QuarnelSDK {

struct QuarnelSettings::Registry {
  std::unique_ptr<QuarnelSettings> instance;
  bool loadTried = false;
  std::vector<std::pair<int, OnChangeCallback>> onChangeCallbacks;
  int lastId = 0;
};

// A function-local static is built on first call, so other static initializers can already use it.
QuarnelSettings::Registry& QuarnelSettings::State() {
  static Registry registry;
  return registry;
}

namespace {

// A missing key leaves the field at its default, so the resource may list just some of the
// settings.
template <class T>
void Read(const online_json::OrderedJson& j, const char* key, T& field) {
  if (!j.contains(key)) return;
  // bool counts as an integral type in C++, so it is excluded here and read as a JSON boolean
  // below.
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    // A cast of a number that the field cannot hold would be undefined: refuse it by name.
    std::optional<T> whole = engine::WholeNumberAs<T>(j.at(key));
    if (!whole)
      throw std::invalid_argument(std::string(key) + " is no whole number in range: " + j.at(key).dump());
    field = *whole;
  } else {
    field = j.at(key).get<T>();
  }
}

// The settings of a resource text; throws when the text or a member's type is wrong.
std::unique_ptr<QuarnelSettings> Parse(const std::string& text) {
  auto read = engine::ParseOutsideJson<online_json::OrderedJson>(text);
  if (!read.ok()) throw std::invalid_argument(read.error);
  const online_json::OrderedJson& j = read.value;
  if (!j.is_object()) throw std::invalid_argument("not a JSON object");
  auto s = std::make_unique<QuarnelSettings>();
// The member's name doubles as the JSON key, so renaming a member also changes the key that is
// read.
#define READ(field) Read(j, #field, s->field)
  READ(selectedAndroidAppIndex), READ(selectedIOSAppIndex), READ(ggclientId), READ(andfacebookappId);
  READ(iosfacebookappId), READ(clientTokens), READ(appIds), READ(appLabels), READ(cookie), READ(logging);
  READ(status), READ(frictionlessRequests), READ(xfbml), READ(androidKeystorePath), READ(iosURLSuffix);
  READ(uploadAccessToken), READ(autoLogAppEventsEnabled), READ(advertiserIDCollectionEnabled);
  READ(andAdjustToken), READ(andEventAdvToken), READ(andEventActiveToken), READ(andAppkey),
      READ(andRewordVideo);
  READ(andIntersVideo), READ(andBanner), READ(andFCM), READ(andTapjoykey), READ(andTapjoyOfferwall);
  READ(andIronsourceAppkey), READ(andToponAppId), READ(andToponAppKey), READ(andMaxSdkKey),
      READ(andMaxOpenAdId);
  READ(andMaxRewardedAdId), READ(andMaxInterstitialAdId), READ(andMaxBannerAdId), READ(andPayPublicKey);
  READ(andPayJson), READ(andAdmobAppId), READ(andAdmobOpenAdId), READ(andAdmobIsAutoOpenAd);
  READ(iosAdjustToken), READ(iosEventAdvToken), READ(iosEventActiveToken), READ(iosAppkey),
      READ(iosRewordVideo);
  READ(iosIntersVideo), READ(iosBanner), READ(iosTapjoykey), READ(iosAdmobAppId), READ(iosAdmobOpenAdId);
  READ(iosMaxSdkKey), READ(iosMaxRewardedAdId), READ(iosMaxInterstitialAdId), READ(iosInAppPurchase);
  READ(iosSignInWithApple), READ(iosAdmobIsAutoOpenAd);
#undef READ
  return s;
}

// The lambda takes unsigned char because std::isspace is undefined for negative values. An
// all-blank text is emptied by the first erase.
std::string Trim(std::string text) {
  auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
  text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
  text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
  return text;
}

// An index outside the list gives an empty text: with two entries, index 2 or -1 yields "".
std::string EntryAt(const std::vector<std::string>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return "";
  return Trim(list[index]);
}

}  // namespace

QuarnelSettings* QuarnelSettings::NullableInstance() {
  Registry& r = State();
  if (!r.instance && !r.loadTried) {
    // Set before loading, so a missing or unreadable resource is tried once and not again until
    // Reset.
    r.loadTried = true;
    if (auto text = engine::Resources::LoadText("QuarnelSettings")) {
      try {
        r.instance = Parse(*text);
      } catch (const std::exception& e) {
        engine::Log::Warning(std::string("QuarnelSettings: the settings resource is unreadable: ") +
                             e.what());
      }
    }
  }
  return r.instance.get();
}

QuarnelSettings& QuarnelSettings::Instance() {
  if (QuarnelSettings* loaded = NullableInstance()) return *loaded;
  // The defaults are stored, so NullableInstance returns them from now on instead of null.
  State().instance = std::make_unique<QuarnelSettings>();
  return *State().instance;
}

// Destroys the settings object, so pointers and references obtained earlier dangle.
void QuarnelSettings::Reset() {
  State().instance.reset();
  State().loadTried = false;
}

void QuarnelSettings::SettingsChanged() {
  // Iterates over a copy, so a callback may register or unregister while running. One removed
  // during the pass still runs in it; one added waits for the next.
  auto callbacks = State().onChangeCallbacks;
  for (auto& [id, callback] : callbacks) callback();
}

int QuarnelSettings::RegisterChangeEventCallback(OnChangeCallback callback) {
  Registry& r = State();
  // Ids start at 1 and are not reused, so an old id cannot remove a later callback.
  r.onChangeCallbacks.emplace_back(++r.lastId, std::move(callback));
  return r.lastId;
}

void QuarnelSettings::UnregisterChangeEventCallback(int id) {
  std::erase_if(State().onChangeCallbacks, [id](const auto& entry) { return entry.first == id; });
}

std::string QuarnelSettings::AppId() {
  return EntryAt(Instance().appIds, Instance().selectedAndroidAppIndex);
}
std::string QuarnelSettings::ClientToken() {
  return EntryAt(Instance().clientTokens, Instance().selectedAndroidAppIndex);
}
// The id is already trimmed, so " 0 " is rejected just like "0".
bool QuarnelSettings::IsValidAppId() {
  std::string id = AppId();
  return !id.empty() && id != "0";
}

}  // namespace QuarnelSDK
