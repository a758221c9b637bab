/*
 * Holds the process-wide application state behind static methods. Simple flags and numbers are
 * atomics; strings, callbacks and device facts sit in one State guarded by its mutex. Methods that
 * call out to installed callbacks copy them under the lock and run them after releasing it, so a
 * callback may call back into Application. Reset puts the defaults back, and its values must match
 * the initial ones given here.
 */
#include "engine/platform/application.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <map>
#include <mutex>
#include <thread>

#include "engine/core/application_events.h"
#include "engine/core/guard.h"
#include "engine/platform/data_folder.h"

extern char** environ;

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::vector<std::string> urls;
  std::function<void(const std::string&)> opener;
  std::string clipboard;
  std::function<std::string()> getClipboard;
  std::function<void(const std::string&)> setClipboard;
  std::map<int, std::function<void()>> quitListeners;
  int nextListener = 1;
  DeviceInfo device;
  bool deviceSet = false;
  std::string identifier = "lunchbox";
  std::string version = LUNCHBOX_VERSION;
  RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
};

// Built on first use, so code that runs during static initialisation in other files can already
// reach it.
State& S() {
  static State state;
  return state;
}

std::atomic<int> g_reachability{static_cast<int>(NetworkReachability::ViaLocalAreaNetwork)};
std::atomic<bool> g_focused{true};
std::atomic<bool> g_quit{false};
std::atomic<int> g_targetFrameRate{-1};
std::atomic<int> g_vSyncCount{1};

DeviceInfo ThisMachine() {
  DeviceInfo info;
  char host[256] = {};
  // One byte less than the buffer is offered, so the last byte stays zero and the name is
  // terminated even when it is cut short.
  info.deviceName = gethostname(host, sizeof host - 1) == 0 ? host : "unknown";
  info.deviceModel = "PC";
  utsname u{};
  info.operatingSystem = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
  info.graphicsDeviceName = "Null Device";
  return info;
}

bool LooksLikeUrl(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  // Demanding a letter first also turns away text starting with "-", which the launched program
  // could take for an option.
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 0; i < colon; ++i) {
    char c = url[i];
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
  }
  return std::none_of(url.begin(), url.end(), [](char c) { return c == '\n' || c == '\r' || c == '\0'; });
}

}  // namespace

NetworkReachability Application::internetReachability() {
  return static_cast<NetworkReachability>(g_reachability.load());
}
void Application::SetInternetReachability(NetworkReachability reachability) {
  g_reachability = static_cast<int>(reachability);
}

void Application::PostFocus(bool hasFocus) {
  g_focused = hasFocus;
  ApplicationEvents::PostFocus(hasFocus);
}
void Application::PostPause(bool paused) {
  ApplicationEvents::PostPause(paused);
}
bool Application::isFocused() {
  return g_focused;
}

void Application::Quit() {
  // The exchange lets one caller through even when several threads quit at once; later calls
  // return here until Reset clears the flag.
  if (g_quit.exchange(true)) return;
  std::map<int, std::function<void()>> listeners;
  {
    std::lock_guard lock(S().mutex);
    // The listeners run from a copy: the mutex is not recursive, so one that removes itself while
    // the lock was held would deadlock. A listener removed during the run is still called, as the
    // copy keeps it.
    listeners = S().quitListeners;
  }
  // Map order is id order, so listeners run in the order they were added.
  for (auto& [id, listener] : listeners) Guard("quit listener", listener);
}
bool Application::quitRequested() {
  return g_quit;
}
int Application::AddQuitListener(std::function<void()> listener) {
  std::lock_guard lock(S().mutex);
  int id = S().nextListener++;
  S().quitListeners[id] = std::move(listener);
  return id;
}
void Application::RemoveQuitListener(int id) {
  std::lock_guard lock(S().mutex);
  S().quitListeners.erase(id);
}

void Application::OpenURL(const std::string& url) {
  std::function<void(const std::string&)> opener;
  {
    std::lock_guard lock(S().mutex);
    S().urls.push_back(url);
    // The URL is recorded whether or not an opener is installed; the opener is copied so that it
    // runs outside the lock.
    opener = S().opener;
  }
  if (opener) Guard("OpenURL", [&] { opener(url); });
}
std::vector<std::string> Application::openedUrls() {
  std::lock_guard lock(S().mutex);
  return S().urls;
}
void Application::SetUrlOpener(std::function<void(const std::string&)> opener) {
  std::lock_guard lock(S().mutex);
  S().opener = std::move(opener);
}

bool Application::OpenWithSystemHandler(const std::string& url) {
  if (!LooksLikeUrl(url)) {
    Log::Warning("OpenURL: not a URL, not opened: " + url);
    return false;
  }
  std::string program = "xdg-open";
  // The URL is passed as one argument, so spaces or shell characters in it have no special
  // meaning. The const_cast is there because the spawn call's signature wants char* pointers.
  std::vector<char*> argv{program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    Log::Warning("OpenURL: xdg-open could not be started");
    return false;
  }
  // The handler may run for long; reap it in the background so no zombie stays behind.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  // True means that the handler was started, not that it managed to open the URL; its exit status
  // is dropped.
  return true;
}

std::string Application::clipboard() {
  std::function<std::string()> get;
  {
    std::lock_guard lock(S().mutex);
    // Without a backend the in-memory text is the clipboard, and it is returned while the lock
    // still protects it.
    if (!S().getClipboard) return S().clipboard;
    get = S().getClipboard;
  }
  return get();
}
void Application::SetClipboard(const std::string& text) {
  std::function<void(const std::string&)> set;
  {
    std::lock_guard lock(S().mutex);
    // The text is kept in memory even with a backend installed, so if only a setter was given,
    // clipboard() still returns what was last set here.
    S().clipboard = text;
    set = S().setClipboard;
  }
  if (set) set(text);
}
void Application::SetClipboardBackend(std::function<std::string()> get,
                                      std::function<void(const std::string&)> set) {
  std::lock_guard lock(S().mutex);
  S().getClipboard = std::move(get);
  S().setClipboard = std::move(set);
}

const DeviceInfo& Application::device() {
  std::lock_guard lock(S().mutex);
  // The machine is queried on the first call and the answer kept. SetDevice sets the same flag, so
  // given facts are not overwritten; Reset clears it, and the next call queries again.
  if (!S().deviceSet) {
    S().device = ThisMachine();
    S().deviceSet = true;
  }
  return S().device;
}
void Application::SetDevice(DeviceInfo info) {
  std::lock_guard lock(S().mutex);
  S().device = std::move(info);
  S().deviceSet = true;
}
std::string Application::identifier() {
  std::lock_guard lock(S().mutex);
  return S().identifier;
}
std::string Application::version() {
  std::lock_guard lock(S().mutex);
  return S().version;
}
RuntimePlatform Application::platform() {
  std::lock_guard lock(S().mutex);
  return S().platform;
}
void Application::SetIdentity(std::string identifier, std::string version, RuntimePlatform platform) {
  std::lock_guard lock(S().mutex);
  S().identifier = std::move(identifier);
  S().version = std::move(version);
  S().platform = platform;
}
int Application::targetFrameRate() {
  return g_targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
  g_targetFrameRate = framesPerSecond;
}
int Application::vSyncCount() {
  return g_vSyncCount;
}
void Application::SetVSyncCount(int count) {
  // Out-of-range counts are pulled in, not refused: -1 becomes 0 and 9 becomes 4.
  g_vSyncCount = std::clamp(count, 0, 4);
}
std::string Application::persistentDataPath() {
  return DataFolder::Path();
}

void Application::Reset() {
  g_reachability = static_cast<int>(NetworkReachability::ViaLocalAreaNetwork);
  g_focused = true;
  g_quit = false;
  g_targetFrameRate = -1;
  g_vSyncCount = 1;
  std::lock_guard lock(S().mutex);
  S().urls.clear();
  S().opener = nullptr;
  S().clipboard.clear();
  S().getClipboard = nullptr;
  S().setClipboard = nullptr;
  // nextListener is left as it is, so an id handed out before the reset cannot remove a listener
  // added after it.
  S().quitListeners.clear();
  S().deviceSet = false;
  S().identifier = "lunchbox";
  S().version = LUNCHBOX_VERSION;
  S().platform = RuntimePlatform::LinuxPlayer;
}

}  // namespace engine
