/*
 * Connects the game's log and frame clock to Network. Awake installs a log hook that brings
 * entries to HandleMessage on the main thread, which drops repeats, has UploadText build the
 * report and sends it. Update separately turns frame time into whole seconds for Network's clock.
 * OnDestroy takes the hook out again.
 */
#include "game/online/backend/qrl_fw.h"

#include "engine/assets/component_registry.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "game/core/event_manager.h"
#include "game/online/network.h"

namespace QuarnelFW {

ENGINE_REGISTER_COMPONENT(QrlFW);

void QrlFW::Awake() {
  // Awake has to run on the main thread, since the hook compares later callers with the id taken
  // here.
  mainThread_ = std::this_thread::get_id();
  // The hook holds a Ref and tests it at each use, because a dispatched entry can run after the
  // component is gone.
  engine::Ref<QrlFW> self(this);
  hookId_ = engine::Log::AddHook([self, main = mainThread_](engine::LogType type, const std::string& message,
                                                            const std::string& stackTrace) {
    if (std::this_thread::get_id() == main) {
      if (QrlFW* host = self.get()) host->HandleMessage(message, stackTrace, type);
      return;
    }
    // Entries logged on other threads reach the hook on the main thread.
    EventManager::Dispatch([self, message, stackTrace, type] {
      if (QrlFW* host = self.get()) host->HandleMessage(message, stackTrace, type);
    });
  });
}

void QrlFW::OnDestroy() {
  engine::Log::RemoveHook(hookId_);
}

void QrlFW::Update() {
  lastdelta += engine::Time::deltaTime();
  if (lastdelta >= 1.0f) {
    // Subtracting instead of zeroing keeps the remainder: 0.75 + 0.5 = 1.25 counts one second and
    // leaves 0.25. After a 3-second frame the rest is worked off in the following frames.
    lastdelta -= 1.0f;
    Network::instance.cursertime += 1;
  }
}

std::string QrlFW::UploadText(const std::string& logString, const std::string& logStackTrace,
                              engine::LogType logType) const {
  const std::string stack = bIsShowStackTrace ? logStackTrace : "";
  switch (logType) {
    case engine::LogType::Error:
    case engine::LogType::Exception: {
      const engine::DeviceInfo& device = engine::Application::device();
      std::string block = "deviceName: " + device.deviceName + "\ndeviceModel: " + device.deviceModel +
                          "\noperatingSystem:" + device.operatingSystem +
                          "\ngraphicsDeviceName: " + device.graphicsDeviceName + "\n";
      const char* kind = logType == engine::LogType::Error ? "Error" : "Exception";
      return block + "\n" + kind + ": " + logString + "\nstack trace: " + stack;
    }
    case engine::LogType::Assert:
      return "Assert: " + logString + "\nstack trace: " + stack;
    case engine::LogType::Warning:
    case engine::LogType::Log:
      break;
  }
  return "";
}

void QrlFW::HandleMessage(const std::string& logString, const std::string& logStackTrace,
                          engine::LogType logType) {
  if (logString.empty() && logStackTrace.empty()) return;
  // Compares with the previous entry alone: errors A, A, B, A upload as A, B, A. Plain log lines
  // and warnings are remembered too, so one between two equal errors lets the second through.
  if (logString == lastLogString && logStackTrace == lastLogStackTrace && logType == lastLogType) return;
  lastLogString = logString;
  lastLogStackTrace = logStackTrace;
  lastLogType = logType;
  std::string text = UploadText(logString, logStackTrace, logType);
  if (!text.empty()) Network::instance.SendErrorLog(text);
}

}  // namespace QuarnelFW
