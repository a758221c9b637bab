#pragma once
// The backend client's host: a component on its own object that survives scene loads. It runs
// the client's request and download tasks, advances the server clock by one second for each
// full second of frame time (at most one a frame), and sends every error, exception and
// assertion the game logs to the backend's error log, with the device's facts.
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/sequence/behaviour.h"

namespace QuarnelFW {

class QrlFW : public engine::Behaviour {
 public:
  bool bIsShowStackTrace = true;
  std::string lastLogString;
  std::string lastLogStackTrace;
  engine::LogType lastLogType = engine::LogType::Log;
  float lastdelta = 0;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The log hook (main thread): uploads errors, exceptions and assertions once per distinct entry.
  void HandleMessage(const std::string& logString, const std::string& logStackTrace, engine::LogType logType);
  // The text uploaded for an entry; empty for kinds that send nothing.
  std::string UploadText(const std::string& logString, const std::string& logStackTrace,
                         engine::LogType logType) const;

 private:
  int hookId_ = 0;
  std::thread::id mainThread_;
};

}  // namespace QuarnelFW
