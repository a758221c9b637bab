#pragma once
// Log wrappers that name a sender; the sender itself is not written.
#include <string>

#include "engine/core/component.h"

class Network;

namespace QuarnelFW {

class Debugger {
 public:
  static void Log(const engine::Component* component, const std::string& message);
  static void Log(const Network* client, const std::string& message);
  static void LogError(const engine::Component* component, const std::string& message);
  static void LogError(const Network* client, const std::string& message);
};

}  // namespace QuarnelFW
