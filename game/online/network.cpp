// The start-up report, its verdict and the store jumps.
#include "game/online/network.h"

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "game/online/backend/config.h"
#include "game/online/backend/json_read.h"
#include "game/online/backend/qrl_fw.h"
#include "game/online/quarnel_app.h"

using QuarnelFW::JsonInt;
using QuarnelFW::JsonText;

Network Network::instance;

void Network::onAfterSceneLoad() {
  GetQrlFW();
  instance.GameInit();
}

// The caller passes the time in, so that the form and the Post that sends it carry the same value.
Network::Form Network::BuildForm(int64_t time) {
  return Form{{"time", std::to_string(time)},
              {"pid", PlatformCode()},
              {"sdk", "2"},
              {"ver", engine::Application::version()}};
}

Network::Form Network::DeviceForm(int64_t time) {
  Form form = BuildForm(time);
  form.Set("pkg", engine::Application::identifier());
  form.Set("locale", GetLocale());
  form.Set("os", engine::Application::device().operatingSystem);
  form.Set("device", engine::Application::device().deviceModel);
  return form;
}

Network::Form Network::PackageForm(int64_t time) {
  Form form = BuildForm(time);
  form.Set("pname", engine::Application::identifier());
  form.Set("pkgver", engine::Application::version());
  return form;
}

void Network::GameInit() {
  int64_t time = RequestTime();
  Form form = DeviceForm(time);
  Post(QuarnelFW::Config::sdkUrl() + Form_to_Http(form), time, 5, std::nullopt,
       [this](bool ok, const Json& reply) {
         // A missing code reads as nullopt, which differs from 1, so it ends here like a failed
         // request. No verdict is stored then, and a callback parked by GetGameInitState goes on
         // waiting.
         if (!ok || JsonInt(reply, "code") != 1) return;
         GameInitState state;
         if (JsonInt(reply, "update") == 1) {
           // Members that cannot be read end this step; what was set before stays.
           state.needUpdate = true;
           // The level is read only beside a store id; without one, needUpdate is still set while
           // storeid and updatelevel keep their defaults.
           if (auto id = JsonText(reply, "storeid")) {
             state.storeid = *id;
             if (auto level = JsonInt(reply, "level")) state.updatelevel = static_cast<int>(*level);
           }
         }
         if (JsonInt(reply, "otpion1") == 1) state.options1 = true;
         ReceiveGameInitState(state);
       });
}

// Answers at once from a stored verdict, otherwise parks the callback for ReceiveGameInitState.
// There is a single slot, so a second caller before the verdict replaces the first.
void Network::GetGameInitState(GameInitCallback callback) {
  if (gameInitState) {
    if (callback) callback(*gameInitState);
    return;
  }
  gameInitCallback = std::move(callback);
}

void Network::ReceiveGameInitState(const GameInitState& state) {
  // Stored before the callback runs, so a callback that calls GetGameInitState again is answered
  // directly instead of being parked.
  gameInitState = state;
  // A verdict without an update leaves these three members as they were; ResetGameInit is what
  // clears them.
  if (state.needUpdate) {
    needUpdate = true;
    storeid = state.storeid;
    updatelevel = state.updatelevel;
  }
  // The waiting callback runs once; a later request gets the verdict at once.
  if (GameInitCallback callback = std::exchange(gameInitCallback, nullptr)) callback(state);
}

// An exception becomes an empty locale, so DeviceForm can still be built and the start-up report
// still goes out.
std::string Network::GetLocale() {
  try {
    return QuarnelSDK::QuarnelApp::GetLocale();
  } catch (const std::exception&) {
    return "";
  }
}

void Network::RateToOther(const std::string& appPkg, const std::string& marketPkg) {
  using engine::java::JavaClass;
  using engine::java::JavaObject;
  const std::string market = "market://details?id=" + appPkg;
  try {
    JavaClass intentClass("android.content.Intent");
    JavaObject intent = intentClass.CallStatic<JavaObject>("<init>");  // the constructor
    intent.Call("setAction", {intentClass.GetStatic<std::string>("ACTION_VIEW")});
    intent.Call("setData", {JavaClass("android.net.Uri").CallStatic<JavaObject>("parse", {market})});
    // Limits the intent to this one store app. The fallback in the catch opens the same link
    // without naming a package.
    intent.Call("setPackage", {marketPkg});
    JavaClass(engine::java::kPlayerClass)
        .GetStatic<JavaObject>("currentActivity")
        .Call("startActivity", {intent});
  } catch (const std::exception&) {
    engine::Application::OpenURL(market);
  }
}

// Does nothing until a verdict has supplied a store id, which may differ from the running package
// that JumpToAppStore uses.
void Network::JumpToUpdate() {
  if (!storeid.empty()) RateToOther(storeid, "com.android.vending");
}

void Network::JumpToAppStore() {
  RateToOther(engine::Application::identifier(), "com.android.vending");
}

void Network::GMEntry(const std::string& code, std::function<void(bool)> callback) {
  int64_t t = RequestTime();
  Form form = DeviceForm(t);
  form.Set("t", std::to_string(t));
  form.Set("code", code);
  Post(QuarnelFW::Config::gmurl() + Form_to_Http(form), t, 5, std::nullopt,
       [t, callback](bool ok, const Json& reply) {
         // The reply must repeat the t that was sent, as a number or as text; otherwise it is
         // dropped and the callback does not run.
         if (!ok || JsonText(reply, "t") != std::to_string(t)) return;
         auto result = JsonInt(reply, "code");
         // Only -1 (refused) and 1 (accepted) reach the callback; on another code the caller hears
         // nothing.
         if (result == -1 && callback) callback(false);
         if (result == 1 && callback) callback(true);
       });
}

// Drops a parked callback without calling it.
void Network::ResetGameInit() {
  gameInitState.reset();
  gameInitCallback = nullptr;
  needUpdate = false;
  storeid.clear();
  updatelevel = 0;
}

void Network::ResetForTests() {
  ResetGameInit();
  Pause = false;
  IsPauseRequest = false;
  token.clear();
  userdata = UserData{};
  server_list = nullptr;
  cursertime = day_end = day_end_last = week_end = week_end_last = month_end = 0;
  dicLevelData.clear();
  pmCacheTime.clear();
  verlist = Json::array();
  lastGetLevelTime = lastGetLevelCacheTime = 0;
  // This base is a static of ServerConfig, not a member of Network, so it has to be emptied
  // separately to return to the state before a server login.
  QuarnelFW::ServerConfig::cur_serverurl.clear();
}
