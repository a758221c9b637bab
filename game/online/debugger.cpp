/*
 * Forwards messages to the engine log as info or error; the sender's type merely selects the
 * overload and its pointer is not read, so it may be null.
 */
#include "game/online/debugger.h"

#include "engine/core/log.h"

namespace QuarnelFW {

void Debugger::Log(const engine::Component*, const std::string& message) {
  engine::Log::Info(message);
}
void Debugger::Log(const Network*, const std::string& message) {
  engine::Log::Info(message);
}
void Debugger::LogError(const engine::Component*, const std::string& message) {
  engine::Log::Error(message);
}
void Debugger::LogError(const Network*, const std::string& message) {
  engine::Log::Error(message);
}

}  // namespace QuarnelFW
