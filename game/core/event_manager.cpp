/*
 * Stores handlers in a table by event name and calls them synchronously, in order, on the
 * dispatching thread. Other threads reach them through two locked queues, one of names and one of
 * callbacks, which MainThreadCall pops and runs on the main thread. The table itself has no lock,
 * so only the queues may be touched from elsewhere.
 */
#include "game/core/event_manager.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace {

using HandlerList = std::vector<std::shared_ptr<const EventHandler>>;

// Main-thread only: the handler table.
std::map<std::string, HandlerList>& Events() {
  static std::map<std::string, HandlerList> events;
  return events;
}

// A first-in-first-out queue whose add and remove exclude each other.
template <class T>
class LockedQueue {
 public:
  void Push(T item) {
    std::lock_guard lock(mutex_);
    items_.push_back(std::move(item));
  }
  // The lock ends when Pop returns, so the caller runs the item unlocked and a callback may queue
  // more work without deadlocking.
  std::optional<T> Pop() {
    std::lock_guard lock(mutex_);
    if (items_.empty()) return std::nullopt;
    T item = std::move(items_.front());
    items_.pop_front();
    return item;
  }
  size_t Size() {
    std::lock_guard lock(mutex_);
    return items_.size();
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    items_.clear();
  }

 private:
  std::mutex mutex_;
  std::deque<T> items_;
};

LockedQueue<std::string>& calllist() {
  static LockedQueue<std::string> queue;
  return queue;
}

LockedQueue<EventManager::Callback>& MainThreadCallList() {
  static LockedQueue<EventManager::Callback> queue;
  return queue;
}

std::string Demangle(const char* mangled) {
  int status = 0;
  // The demangler allocates its result with malloc, so it is copied into a string and then
  // released with free; on failure the mangled name is used.
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : mangled;
  std::free(demangled);
  return name;
}

std::string TypeList(const std::vector<std::type_index>& types) {
  std::string out = "(";
  for (size_t i = 0; i < types.size(); ++i) out += (i ? ", " : "") + Demangle(types[i].name());
  return out + ")";
}

std::vector<std::type_index> TypesOf(const EventHandler::Args& args) {
  std::vector<std::type_index> types;
  for (const std::any& a : args) types.emplace_back(a.type());
  return types;
}

}  // namespace

std::string EventHandler::Signature() const {
  return TypeList(parameterTypes_);
}

void EventHandler::Invoke(const std::string& eventName, Args& args) const {
  // Tested before the types, so a handler whose owner is gone raises nothing even when the
  // arguments don't fit.
  if (life_ && !life_->alive) return;
  // Types must match exactly, with no conversions: a handler taking float rejects an int. The
  // any_casts behind call_ rely on this check.
  if (TypesOf(args) != parameterTypes_) {
    throw EventArgumentError("event \"" + eventName + "\": a handler taking " + Signature() +
                             " was dispatched with " + TypeList(TypesOf(args)));
  }
  call_(args);
}

void EventManager::AddEvent(const std::string& eventName, EventHandler handler) {
  // Duplicates are kept: a handler added twice is called twice per dispatch.
  Events()[eventName].push_back(std::make_shared<const EventHandler>(std::move(handler)));
}

void EventManager::RemoveEvent(const std::string& eventName, const EventHandler& handler) {
  auto found = Events().find(eventName);
  if (found == Events().end()) return;
  HandlerList& list = found->second;
  for (auto it = list.begin(); it != list.end(); ++it) {
    // Removes the first match only, so each registration needs its own removal.
    if (**it == handler) {
      list.erase(it);
      break;
    }
  }
  if (list.empty()) Events().erase(found);
}

void EventManager::RemoveAllEvents() {
  Events().clear();
}

void EventManager::DispatchPacked(const std::string& eventName, EventHandler::Args& args) {
  auto found = Events().find(eventName);
  if (found == Events().end()) return;
  // A copy: handlers that add or remove handlers of this name change the table, not this walk.
  const HandlerList snapshot = found->second;
  // A handler removed during the walk is still called in this dispatch, and the snapshot's shared
  // pointers keep it alive; one added during it waits for the next dispatch.
  for (const auto& handler : snapshot) handler->Invoke(eventName, args);
}

void EventManager::MainThreadDispatchEvent(const std::string& eventName) {
  calllist().Push(eventName);
}

void EventManager::Dispatch(Callback callback) {
  MainThreadCallList().Push(std::move(callback));
}

void EventManager::MainThreadCall() {
  try {
    for (int i = 0; i < kNamesPerFrame; ++i) {
      // An entry leaves the queue before it runs, so one that throws is not retried. With 7 names
      // queued, 5 run in this frame and 2 in the next; an error among the names also puts off the
      // callbacks.
      std::optional<std::string> name = calllist().Pop();
      if (!name) break;
      engine::Log::Info("执行主线程事件：" + *name);
      DispatchEvent(*name);
    }
    for (int i = 0; i < kCallbacksPerFrame; ++i) {
      std::optional<Callback> callback = MainThreadCallList().Pop();
      if (!callback) break;
      if (!*callback) throw std::runtime_error("an empty callback was queued for the main thread");
      (*callback)();
    }
  } catch (...) {
    engine::LogCurrentException("EventManager.MainThreadCall");
  }
}

// Counts registrations, including those whose owner has been destroyed but which were not removed.
size_t EventManager::HandlerCount(const std::string& eventName) {
  auto found = Events().find(eventName);
  return found == Events().end() ? 0 : found->second.size();
}

size_t EventManager::QueuedNameCount() {
  return calllist().Size();
}
size_t EventManager::QueuedCallbackCount() {
  return MainThreadCallList().Size();
}

void EventManager::ClearQueues() {
  calllist().Clear();
  MainThreadCallList().Clear();
}
