#pragma once
// Facts about the running application and the device, and the requests it can make of the
// platform: quit, open a URL, the clipboard. Headless runs record the requests; the desktop
// front end installs the real clipboard and URL opener. Focus and pause reach components
// through their OnApplicationFocus / OnApplicationPause hooks (posted here or through
// ApplicationEvents, delivered at the start of the next frame).
#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class NetworkReachability { NotReachable = 0, ViaCarrierData = 1, ViaLocalAreaNetwork = 2 };
enum class RuntimePlatform { LinuxPlayer, Android, IPhonePlayer };

struct DeviceInfo {
  std::string deviceName;
  std::string deviceModel;
  std::string operatingSystem;
  std::string graphicsDeviceName;
};

class Application {
 public:
  // Reachability of the internet as the platform reports it; tests and the driver set it.
  static NetworkReachability internetReachability();
  static void SetInternetReachability(NetworkReachability reachability);

  // Focus and pause as the platform reports them (any thread).
  static void PostFocus(bool hasFocus);
  static void PostPause(bool paused);
  static bool isFocused();

  // Quit: records the request and runs the quit listeners once; the front end's loop ends.
  static void Quit();
  static bool quitRequested();
  static int AddQuitListener(std::function<void()> listener);
  static void RemoveQuitListener(int id);

  // Opens a URL in the system's handler (when one is installed) and records it.
  static void OpenURL(const std::string& url);
  static std::vector<std::string> openedUrls();
  static void SetUrlOpener(std::function<void(const std::string&)> opener);
  // The desktop opener: xdg-open with the URL as its only argument, no shell involved.
  // Refuses text that is not a URL ("scheme:..."), or that could read as an option.
  static bool OpenWithSystemHandler(const std::string& url);

  // The clipboard: in memory unless the front end installs the system's.
  static std::string clipboard();
  static void SetClipboard(const std::string& text);
  static void SetClipboardBackend(std::function<std::string()> get,
                                  std::function<void(const std::string&)> set);

  // Device and build facts; defaults describe this machine and build.
  static const DeviceInfo& device();
  static void SetDevice(DeviceInfo info);
  static std::string identifier();
  static std::string version();
  static RuntimePlatform platform();
  static void SetIdentity(std::string identifier, std::string version, RuntimePlatform platform);
  static int targetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // Vertical sync: the number of display refreshes each picture waits for, 0 (off: pictures
  // go out as fast as they are drawn, or at targetFrameRate when that is set) to 4; 1 unless
  // changed. The desktop front end applies a change before its next picture.
  static int vSyncCount();
  static void SetVSyncCount(int count);
  // The persistent data folder (engine::DataFolder).
  static std::string persistentDataPath();

  // Back to the defaults: reachable over a local network, focused, nothing recorded (tests).
  static void Reset();
};

}  // namespace engine
