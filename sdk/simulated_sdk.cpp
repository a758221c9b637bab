/*
 * Plays the Java side of the phone SDK: it registers Java classes whose static methods check their
 * arguments, change the shared State and post an answer to the SDK's own thread. When the clock
 * reaches the answer's time, the task calls the listener through Notify. State is used by the
 * calling threads and the SDK's thread alike, so it is touched only under its mutex, and listeners
 * are called after that mutex is released. The script commands post a task without delay and run
 * it before they return. Time moves only through Advance, called directly or by the engine's frame
 * hook.
 */
#include "sdk/simulated_sdk.h"

#include <cctype>
#include <deque>
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/application_events.h"
#include "engine/core/engine.h"
#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "sdk/locale_names.h"

namespace sdk_sim {

using engine::java::JavaArgs;
using engine::java::JavaClassDefinition;
using engine::java::JavaException;
using engine::java::JavaMethods;
using engine::java::JavaObject;
using engine::java::JavaProxy;
using engine::java::JavaValue;
using Proxy = std::shared_ptr<JavaProxy>;

namespace {

// Set at the end of the constructor and cleared by the destructor; the constructor refuses to run
// while it is set.
SimulatedSdk* g_current = nullptr;

// Java names a nested type Outer$Inner, so "OnPayListener" becomes the bridge class's name
// followed by "$OnPayListener".
std::string Interface(const char* simpleName) {
  return std::string(kBridgeClass) + "$" + simpleName;
}

// A listener argument must implement the interface the method takes (a null one is allowed,
// as in Java; nothing is then called back).
void RequireListener(const Proxy& listener, const char* simpleName) {
  if (listener && listener->javaInterface() != Interface(simpleName))
    throw JavaException("java.lang.IllegalArgumentException: expected a " + Interface(simpleName) +
                        ", got a " + listener->javaInterface());
}

// Checks the syntax only: any valid JSON text passes, even a bare number.
void RequireJson(const std::string& text, const char* what) {
  if (nlohmann::json::accept(text)) return;
  throw JavaException(std::string("org.json.JSONException: ") + what + " is not JSON: " + text);
}

// The region of a BCP 47 tag, as Locale.getCountry gives it: "de-AT" AT, "zh-Hant-TW" TW,
// "es-419" 419, "de" "".
std::string CountryOf(const std::string& tag) {
  // The search starts at the first hyphen, so the language itself is never taken for a region. For
  // "zh-Hant-TW" the first part is "Hant", skipped for its four letters, and the next is "TW",
  // which is returned.
  size_t start = tag.find('-');
  while (start != std::string::npos) {
    size_t end = tag.find('-', start + 1);
    std::string part = tag.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
    bool alpha = !part.empty() &&
                 std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isalpha(c); });
    bool digits = !part.empty() &&
                  std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
    // Two letters or three digits make a region; the letters are raised, so "de-at" also gives
    // "AT".
    if ((alpha && part.size() == 2) || (digits && part.size() == 3)) {
      for (char& c : part) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      return part;
    }
    // After the last part this is npos, which ends the loop.
    start = end;
  }
  return "";
}

// A java.util.Locale for the tag that `tag` gives when asked. Its display language is always
// given in English: the program only ever asks for it in Locale.US.
JavaObject MakeLocale(std::function<std::string()> tag) {
  // Each method asks `tag` again when it is called, so a Locale object that the program keeps
  // still follows a later change of the setting.
  JavaMethods m;
  m.Add<>("toLanguageTag", [tag] { return tag(); });
  m.Add<>("getCountry", [tag] { return CountryOf(tag()); });
  m.Add<>("getLanguage", [tag] { return LanguageOf(tag()); });
  // The overload with a Locale argument ignores it and answers as the one without.
  m.Add<JavaObject>("getDisplayLanguage", [tag](JavaObject) { return EnglishLanguageName(tag()); });
  m.Add<>("getDisplayLanguage", [tag] { return EnglishLanguageName(tag()); });
  return JavaObject::Create("java.util.Locale", std::move(m));
}

}  // namespace

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::AppOpen:
      return "app-open";
  }
  return "";
}

// A call without arguments gives the bare method name; otherwise each argument follows after one
// space.
std::string CallRecord::Line() const {
  std::string line = method;
  for (auto& arg : args) line += " " + arg.ToString();
  return line;
}

// The kind is left out for CUSTOM events: "coins=5" for a custom event, "LEVEL coins=5" for a
// level one.
std::string AnalyticsEvent::Line() const {
  return (kind == "CUSTOM" ? "" : kind + " ") + name + "=" + value;
}

// Everything here is guarded by `mutex`, which is not recursive: a method that holds it must not
// call another that locks it, such as settings() or LoggedIn().
struct SimulatedSdk::State {
  struct Payment {
    uint64_t id;
    std::string orderCode;
    std::string productId;
    Proxy listener;
  };

  mutable std::mutex mutex;
  Settings settings;
  std::vector<CallRecord> calls;
  std::vector<AnalyticsEvent> events;
  std::optional<ShownAd> ad;
  // Counts the ads shown and is not reset when one closes, so a timer left over from an earlier ad
  // can be told from the current one's.
  uint64_t adId = 0;
  Proxy adListener;
  std::optional<Banner> banner;
  // Unanswered payments, oldest first. AnswerPayment removes an entry before it calls the
  // listener.
  std::deque<Payment> payments;
  uint64_t lastPayment = 0;
  bool loggedIn = false;
};

// The thread reads `lockstep` before the body moves `settings` away. The check for another
// instance comes before RegisterClasses, so a refused second object does not touch the first one's
// classes.
SimulatedSdk::SimulatedSdk(Settings settings)
    : state_(std::make_unique<State>()), thread_(settings.lockstep) {
  if (g_current) throw std::logic_error("only one simulated SDK may exist at a time");
  state_->settings = std::move(settings);
  RegisterClasses();
  g_current = this;
}

// The frame hook and the registered methods hold `this`, so they are withdrawn before the members
// they use are destroyed.
SimulatedSdk::~SimulatedSdk() {
  engineHook_.Restore();
  engine::java::UnregisterClass(kBridgeClass);
  engine::java::UnregisterClass(engine::java::kPlayerClass);
  engine::java::UnregisterClass("java.util.Locale");
  g_current = nullptr;
}

SimulatedSdk* SimulatedSdk::Current() {
  return g_current;
}

void SimulatedSdk::FollowEngine(engine::Engine& engine) {
  // Uses the unscaled frame time, so delays such as an ad's duration do not follow the game's time
  // scale.
  engineHook_ = engine.AddFrameHook(engine::FramePhase::PlatformEvents, engine::HookOrder::kSimulatedPlatform,
                                    [this] { Advance(engine::Time::unscaledDeltaTime()); });
}

void SimulatedSdk::Advance(double seconds) {
  thread_.Advance(seconds);
}

// In lockstep, Advance(0) already runs what is due now. In free-running mode it does not wait, so
// WaitIdle does. Not to be called from the SDK's thread, since Advance must not be.
void SimulatedSdk::RunPending() {
  thread_.Advance(0);
  thread_.WaitIdle();
}

// Returns a copy, so a caller can read several settings that belong together without holding the
// lock.
Settings SimulatedSdk::settings() const {
  std::lock_guard lock(state_->mutex);
  return state_->settings;
}

void SimulatedSdk::SetSetting(const std::string& name, const std::string& value) {
  bool lockstep;
  {
    std::lock_guard lock(state_->mutex);
    state_->settings.Set(name, value);
    // Copied out so that the thread is told after the lock is released. A refused setting throws
    // above and leaves the thread's mode as it was.
    lockstep = state_->settings.lockstep;
  }
  thread_.SetLockstep(lockstep);
}

// ---- the Java side ----

void SimulatedSdk::Record(const std::string& method, const JavaArgs& args) {
  std::lock_guard lock(state_->mutex);
  state_->calls.push_back({method, args});
}

// Call this without holding the state's mutex: a listener may call straight back into the bridge,
// whose methods lock it, and would then block for good.
void SimulatedSdk::Notify(const Proxy& listener, const std::string& method, const JavaArgs& args) {
  if (!listener) {
    engine::Log::Warning("simulated SDK: no listener for " + method);
    return;
  }
  engine::Guard("simulated SDK calling " + listener->javaInterface() + "." + method,
                [&] { listener->Invoke(method, args); });
}

void SimulatedSdk::RegisterClasses() {
  JavaClassDefinition bridge;
  bridge.name = kBridgeClass;
  // Feeds the call log from one place, so the methods added below do not record themselves.
  bridge.onStaticCall = [this](const std::string& method, const JavaArgs& args) { Record(method, args); };
  AddStaticMethods(bridge.statics);
  AddAdMethods(bridge.statics);
  AddCommerceMethods(bridge.statics);
  engine::java::RegisterClass(std::move(bridge));

  // currentActivity.getResources().getConfiguration().locale and Locale.getDefault(): the
  // device's locale, whose tag is the setting's at each call.
  JavaObject locale = MakeLocale([this] { return settings().locale; });
  JavaClassDefinition localeClass;
  localeClass.name = "java.util.Locale";
  // A fixed tag, unlike the device's locale, which follows the setting.
  localeClass.staticFields["US"] = MakeLocale([] { return std::string("en-US"); });
  localeClass.statics.Add<>("getDefault", [locale] { return locale; });
  engine::java::RegisterClass(std::move(localeClass));
  // Built from the inside out, because each getter captures the finished object that it returns:
  // configuration, then resources, then the activity.
  JavaObject configuration =
      JavaObject::Create("android.content.res.Configuration", {}, {{"locale", locale}});
  JavaMethods resourcesMethods;
  resourcesMethods.Add<>("getConfiguration", [configuration] { return configuration; });
  JavaObject resources = JavaObject::Create("android.content.res.Resources", std::move(resourcesMethods));
  JavaMethods activityMethods;
  activityMethods.Add<>("getResources", [resources] { return resources; });
  JavaClassDefinition player;
  player.name = engine::java::kPlayerClass;
  player.staticFields["currentActivity"] =
      JavaObject::Create("android.app.Activity", std::move(activityMethods));
  engine::java::RegisterClass(std::move(player));
}

void SimulatedSdk::AddStaticMethods(JavaMethods& m) {
  m.Add<Proxy>("GetInitState", [this](Proxy listener) {
    RequireListener(listener, "QuarnelBridgeListener");
    AnswerStartUp(listener);
  });
  // The configuration must be valid JSON but its content is not used; the answer is the same as
  // for GetInitState.
  m.Add<std::string, Proxy>("init", [this](std::string config, Proxy listener) {
    RequireJson(config, "the configuration");
    RequireListener(listener, "QuarnelBridgeListener");
    AnswerStartUp(listener);
  });
  m.Add<std::string, std::string, std::string>(
      "Event", [this](std::string kind, std::string name, std::string value) {
        // An unknown kind throws before anything is added to the event list.
        if (kind != "CUSTOM" && kind != "LEVEL")
          throw JavaException("java.lang.IllegalArgumentException: event kind " + kind);
        std::lock_guard lock(state_->mutex);
        state_->events.push_back({kind, name, value});
      });
  // This call and the next two have no effect in the simulation and answer nothing.
  m.Add<>("GGAppReview", [] {});
  m.Add<>("showMediationDebugger", [] {});
  m.Add<std::vector<int64_t>>("Vibrator", [](std::vector<int64_t>) {});
  // The flag is ignored, so this and GuestLogin give the same answer.
  m.Add<bool, Proxy>("Login", [this](bool, Proxy listener) {
    RequireListener(listener, "OnLoginCallback");
    Login(listener);
  });
  m.Add<Proxy>("GuestLogin", [this](Proxy listener) {
    RequireListener(listener, "OnLoginCallback");
    Login(listener);
  });
  m.Add<>("Logout", [this] {
    std::lock_guard lock(state_->mutex);
    state_->loggedIn = false;
  });
  m.Add<>("CheckLogin", [this] { return LoggedIn(); });
}

void SimulatedSdk::AddAdMethods(JavaMethods& m) {
  // Shared by both overloads, the second of which ignores its flag. It looks at the settings only,
  // not at whether an ad is showing; ShowAd checks that itself.
  auto interstitialReady = [this](const std::string& key) {
    std::lock_guard lock(state_->mutex);
    return state_->settings.IsReady(key, state_->settings.interstitialReady);
  };
  m.Add<std::string>("InterstitialIsReady", interstitialReady);
  m.Add<std::string, bool>("InterstitialIsReady",
                           [interstitialReady](std::string key, bool) { return interstitialReady(key); });
  m.Add<std::string>("RewardAdIsReady", [this](std::string key) {
    std::lock_guard lock(state_->mutex);
    return state_->settings.IsReady(key, state_->settings.rewardedReady);
  });
  m.Add<std::string, Proxy>("ShowInterstitialAd", [this](std::string key, Proxy listener) {
    RequireListener(listener, "OnInterstitialListener");
    ShowAd(AdKind::Interstitial, key, listener);
  });
  m.Add<std::string, bool, Proxy>("ShowInterstitialAd", [this](std::string key, bool, Proxy listener) {
    RequireListener(listener, "OnInterstitialListener");
    ShowAd(AdKind::Interstitial, key, listener);
  });
  m.Add<std::string, Proxy>("ShowRewardVideoAd", [this](std::string key, Proxy listener) {
    RequireListener(listener, "OnRewardRevListener");
    ShowAd(AdKind::Rewarded, key, listener);
  });
  // An app-open ad has neither key nor listener, so its readiness is a single setting and its
  // closing is reported only through the application's pause and focus events.
  m.Add<>("ShowOpenAd", [this] { ShowAd(AdKind::AppOpen, "", nullptr); });
  m.Add<>("LoadOpenAd", [] {});
  m.Add<int32_t, int32_t, bool, int32_t, int32_t>(
      "CreateBanner", [this](int32_t width, int32_t height, bool bottom, int32_t margin, int32_t left) {
        std::lock_guard lock(state_->mutex);
        // Replaces an earlier banner, so there is at most one.
        state_->banner = Banner{width, height, bottom, margin, left};
      });
  m.Add<>("ClearBanner", [this] {
    std::lock_guard lock(state_->mutex);
    state_->banner.reset();
  });
}

void SimulatedSdk::AddCommerceMethods(JavaMethods& m) {
  m.Add<std::string, Proxy>("Pay", [this](std::string orderJson, Proxy listener) {
    RequireListener(listener, "OnPayListener");
    // Malformed text gives a discarded value instead of nlohmann's exception, so that every order
    // without a text productId is reported in the same Java form.
    auto order = nlohmann::json::parse(orderJson, nullptr, false);
    if (order.is_discarded() || !order.is_object() || !order.contains("productId") ||
        !order["productId"].is_string())
      throw JavaException("org.json.JSONException: the order has no productId: " + orderJson);
    std::string product = order["productId"];
    std::string devOrder = order.value("devOrderCode", "");
    uint64_t id;
    Settings s;
    {
      std::lock_guard lock(state_->mutex);
      id = ++state_->lastPayment;
      // The id makes the order code unique even if the program repeats its own: the first payment,
      // with devOrderCode "A7", gets "SIM.A7.1", and the next with the same code "SIM.A7.2".
      state_->payments.push_back({id, "SIM." + devOrder + "." + std::to_string(id), product, listener});
      // Copied when the payment is made, so a setting changed during the delay affects later
      // payments only.
      s = state_->settings;
    }
    // The payment stays in the queue until PayOk or PayFail answers it.
    if (s.payResult == "manual") return;
    bool ok = s.payResult == "ok";
    // The task carries the id, not the queue entry. With payDelay 1, a payment made at 10 and
    // failed by PayFail at 10.4 is gone from the queue at 11, and the task then does nothing.
    thread_.Post(s.payDelay, [this, id, ok, product, s] {
      AnswerPayment(id, ok, product, s.payErrorCode, s.payErrorMessage);
    });
  });
  m.Add<std::string, int32_t, int32_t, int32_t, double, Proxy>(
      "CashOut", [this](std::string data, int32_t, int32_t, int32_t, double, Proxy listener) {
        RequireJson(data, "the cash-out option");
        RequireListener(listener, "QuarnelCashoutListener");
        Settings s = settings();
        // The result is fixed at the call, not when the delay ends. The captured listener pointer
        // keeps the proxy alive until then.
        thread_.Post(s.answerDelay, [listener, ok = s.cashOutOk] { Notify(listener, "onResult", {ok}); });
      });
  m.Add<Proxy>("GetGoldCashOut", [this](Proxy listener) {
    RequireListener(listener, "OnGetGoldCashOutListener");
    Settings s = settings();
    thread_.Post(s.answerDelay, [listener, list = s.cashOutList] { Notify(listener, "onResult", {list}); });
  });
  m.Add<std::string, std::string, std::string, int32_t, double>(
      "PostCashOut", [](std::string, std::string, std::string, int32_t type, double) {
        // Valid types are 0 to 2; the other arguments are ignored and no answer follows.
        if (type < 0 || type > 2) throw JavaException("java.lang.IllegalArgumentException: cash-out type");
      });
  m.Add<int32_t, Proxy>("ShowOfferwall", [this](int32_t type, Proxy listener) {
    if (type < 0 || type > 1) throw JavaException("java.lang.IllegalArgumentException: offerwall type");
    RequireListener(listener, "OnOfferwallListener");
    Settings s = settings();
    // Unlike an ad, the offerwall is not kept in State, so CloseAd cannot end it. A negative
    // adDuration, which leaves an ad open, therefore falls back to answerDelay: with -1 and 0.2 it
    // closes after 0.2 seconds.
    thread_.Post(s.adDuration >= 0 ? s.adDuration : s.answerDelay,
                 [listener] { Notify(listener, "onClosed", {}); });
  });
  m.Add<int32_t, Proxy>("GetOfferwall", [this](int32_t type, Proxy listener) {
    if (type < 0 || type > 1) throw JavaException("java.lang.IllegalArgumentException: offerwall type");
    RequireListener(listener, "OnGetOfferwallListener");
    Settings s = settings();
    thread_.Post(s.answerDelay, [listener, credits = s.offerwallCredits] {
      Notify(listener, "onCredited", {int32_t{credits}});
    });
  });
}

// ---- answers ----

void SimulatedSdk::AnswerStartUp(Proxy listener) {
  // The delay is taken at the request, but the answer's content is read when it is sent, so a test
  // can still change the network or the adid in between. A negative delay means no answer at all.
  double delay = settings().attributionDelay;
  if (delay < 0) return;
  thread_.Post(delay, [this, listener] {
    Settings s = settings();
    // A default JavaValue stands for Java's null when no network is set.
    JavaValue network = s.network ? JavaValue(*s.network) : JavaValue();
    Notify(listener, "onResult", {s.adid, s.organic, network, s.adgroup});
  });
}

// Decides and stores under the lock, then posts the events after releasing it. A request made
// while another ad is showing is treated like one that is not ready.
void SimulatedSdk::ShowAd(AdKind kind, const std::string& key, Proxy listener) {
  bool shown = false;
  uint64_t id = 0;
  double duration = 0;
  {
    std::lock_guard lock(state_->mutex);
    const Settings& s = state_->settings;
    bool ready = kind == AdKind::Interstitial ? s.IsReady(key, s.interstitialReady)
                 : kind == AdKind::Rewarded   ? s.IsReady(key, s.rewardedReady)
                                              : s.openAdReady;
    if (ready && !state_->ad) {
      shown = true;
      id = ++state_->adId;
      duration = s.adDuration;
      double now = thread_.Now();
      // The end time is -1 when the ad has no timer. With adDuration 3, an ad shown at 10 ends at
      // 13.
      state_->ad = ShownAd{kind, key, now, duration >= 0 ? now + duration : -1, false};
      state_->adListener = listener;
    }
  }
  if (!shown) {
    // Nothing to show: an interstitial's caller is told at once that it may go on.
    engine::Log::Info(std::string("simulated SDK: no ") + AdKindName(kind) + " ad to show for \"" + key +
                      "\"");
    // Posted rather than called here, so the listener runs on the SDK's thread and not inside the
    // program's own call. A refused rewarded video is only logged; its listener hears nothing.
    if (kind == AdKind::Interstitial) thread_.Post(0, [listener] { Notify(listener, "onClosed", {}); });
    return;
  }
  // Posted before the closing task: with a duration of 0 both are due at the same time, and
  // posting order keeps the pause ahead of the resume.
  thread_.Post(0, [] {
    engine::ApplicationEvents::PostFocus(false);
    engine::ApplicationEvents::PostPause(true);
  });
  // The id ties the timer to this ad. If ad 1, shown at 0 for 3 seconds, is closed at 1 and ad 2
  // appears at 2, the task due at 3 finds id 2 and leaves ad 2 open until 5.
  if (duration >= 0) thread_.Post(duration, [this, id] { CloseAdOnSdkThread(id, true); });
}

// Ends the ad for both the timer, which passes true, and CloseAd, which passes false. The order of
// the calls is reward first, then resume and focus, then onClosed for an interstitial.
void SimulatedSdk::CloseAdOnSdkThread(uint64_t adId, bool watchedToTheEnd) {
  std::optional<ShownAd> ad;
  Proxy listener;
  bool rewardWithRevenue;
  double revenue;
  {
    std::lock_guard lock(state_->mutex);
    // Both tests are needed: adId keeps its value after the ad has closed, so the id alone could
    // still match.
    if (!state_->ad || state_->adId != adId) return;
    // Taking the ad and its listener out under the lock means a second close finds nothing, and a
    // listener that opens a new ad from its callback is not refused.
    ad = std::exchange(state_->ad, std::nullopt);
    listener = std::exchange(state_->adListener, nullptr);
    // With rewardOnClose off, an ad that ran out its time counts as not watched.
    if (watchedToTheEnd && !state_->settings.rewardOnClose) watchedToTheEnd = false;
    rewardWithRevenue = state_->settings.rewardWithRevenue;
    revenue = state_->settings.rewardRevenue;
  }
  // rewardGranted keeps a video from paying twice when GrantReward came before the close.
  if (ad->kind == AdKind::Rewarded && watchedToTheEnd && !ad->rewardGranted) {
    if (rewardWithRevenue)
      Notify(listener, "onReward", {revenue});
    else
      Notify(listener, "onReward", {});
  }
  // Undoes ShowAd's two events in reverse order.
  engine::ApplicationEvents::PostPause(false);
  engine::ApplicationEvents::PostFocus(true);
  if (ad->kind == AdKind::Interstitial) Notify(listener, "onClosed", {});
}

// Gives the reward while the video stays on screen. The flag is set under the lock, so of two
// grants posted for the same ad only the first reaches the listener.
void SimulatedSdk::GrantRewardOnSdkThread(uint64_t adId) {
  Proxy listener;
  bool rewardWithRevenue;
  double revenue;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->ad || state_->adId != adId || state_->ad->rewardGranted) return;
    state_->ad->rewardGranted = true;
    listener = state_->adListener;
    rewardWithRevenue = state_->settings.rewardWithRevenue;
    revenue = state_->settings.rewardRevenue;
  }
  if (rewardWithRevenue)
    Notify(listener, "onReward", {revenue});
  else
    Notify(listener, "onReward", {});
}

// Called by the timed answer and by the script commands alike; whichever comes first removes the
// payment, and the other returns early. The product reported is the argument, so PayOk can name
// another one than was ordered.
void SimulatedSdk::AnswerPayment(uint64_t paymentId, bool ok, const std::string& productId, int errorCode,
                                 const std::string& message) {
  State::Payment payment;
  {
    std::lock_guard lock(state_->mutex);
    auto it = std::find_if(state_->payments.begin(), state_->payments.end(),
                           [paymentId](const State::Payment& p) { return p.id == paymentId; });
    if (it == state_->payments.end()) return;  // answered already
    // Copied and erased before the listener is called, so that a listener that pays again from its
    // callback works on a consistent queue.
    payment = *it;
    state_->payments.erase(it);
  }
  if (ok)
    Notify(payment.listener, "onPayed", {payment.orderCode, productId});
  else
    Notify(payment.listener, "onError", {int32_t{errorCode}, message});
}

void SimulatedSdk::Login(Proxy listener) {
  // One copy serves both the delay and the outcome, so changes made after the request do not alter
  // this login.
  Settings s = settings();
  thread_.Post(s.loginDelay, [this, listener, s] {
    if (s.loginOk) {
      {
        std::lock_guard lock(state_->mutex);
        // Set before onSuccess is sent, so that CheckLogin called from the listener already gives
        // true. A failed login leaves the flag as it was.
        state_->loggedIn = true;
      }
      Notify(listener, "onSuccess", {int32_t{1}, s.loginUid});
    } else {
      Notify(listener, "onFail", {int32_t{s.loginErrorCode}, "login failed"});
    }
  });
}

// ---- script commands ----

void SimulatedSdk::CloseAd() {
  // The id is read under the lock and checked again on the SDK's thread, since in free-running
  // mode the ad's own timer may close it in between.
  uint64_t id;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->ad) throw std::logic_error("no advertisement is showing");
    id = state_->adId;
  }
  thread_.Post(0, [this, id] { CloseAdOnSdkThread(id, false); });
  RunPending();
}

// Throws when no rewarded video is showing or its reward was already given. The ad still has to be
// closed afterwards, by its timer or by CloseAd.
void SimulatedSdk::GrantReward() {
  uint64_t id;
  {
    std::lock_guard lock(state_->mutex);
    if (!state_->ad || state_->ad->kind != AdKind::Rewarded)
      throw std::logic_error("no rewarded video is showing");
    if (state_->ad->rewardGranted) throw std::logic_error("the reward of this video was granted already");
    id = state_->adId;
  }
  thread_.Post(0, [this, id] { GrantRewardOnSdkThread(id); });
  RunPending();
}

// Answers the oldest waiting payment, including one whose timed answer is still to come; that task
// later finds its id gone.
void SimulatedSdk::PayOk(const std::string& productId) {
  uint64_t id;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->payments.empty()) throw std::logic_error("no payment is waiting");
    id = state_->payments.front().id;
  }
  // The error code and message are not read for a successful payment.
  thread_.Post(0, [this, id, productId] { AnswerPayment(id, true, productId, 0, ""); });
  RunPending();
}

// Fails the oldest waiting payment with the given code instead of the payErrorCode setting; the
// message still comes from the settings.
void SimulatedSdk::PayFail(int errorCode) {
  uint64_t id;
  std::string message;
  {
    std::lock_guard lock(state_->mutex);
    if (state_->payments.empty()) throw std::logic_error("no payment is waiting");
    id = state_->payments.front().id;
    message = state_->settings.payErrorMessage;
  }
  thread_.Post(0, [this, id, errorCode, message] { AnswerPayment(id, false, "", errorCode, message); });
  RunPending();
}

// ---- state and logs ----

std::optional<ShownAd> SimulatedSdk::CurrentAd() const {
  std::lock_guard lock(state_->mutex);
  return state_->ad;
}

std::optional<Banner> SimulatedSdk::CurrentBanner() const {
  std::lock_guard lock(state_->mutex);
  return state_->banner;
}

bool SimulatedSdk::LoggedIn() const {
  std::lock_guard lock(state_->mutex);
  return state_->loggedIn;
}

// Counts every unanswered payment, not only those left for a manual answer.
size_t SimulatedSdk::PendingPayments() const {
  std::lock_guard lock(state_->mutex);
  return state_->payments.size();
}

std::vector<CallRecord> SimulatedSdk::Calls() const {
  std::lock_guard lock(state_->mutex);
  return state_->calls;
}

std::vector<std::string> SimulatedSdk::CallLines() const {
  std::vector<std::string> lines;
  // Calls() returns a copy, so the lines are built without holding the lock.
  for (auto& call : Calls()) lines.push_back(call.Line());
  return lines;
}

std::vector<AnalyticsEvent> SimulatedSdk::Events() const {
  std::lock_guard lock(state_->mutex);
  return state_->events;
}

std::vector<std::string> SimulatedSdk::EventLines() const {
  std::vector<std::string> lines;
  for (auto& event : Events()) lines.push_back(event.Line());
  return lines;
}

// Empties the two logs together; the ad, the banner, waiting payments and the login stay as they
// are.
void SimulatedSdk::ClearLogs() {
  std::lock_guard lock(state_->mutex);
  state_->calls.clear();
  state_->events.clear();
}

}  // namespace sdk_sim
