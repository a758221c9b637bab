#pragma once
// What every listener the SDK calls back shares: it implements one nested Java interface of
// the SDK class (Derived::kInterface) by method name, its entry points run guarded (an error
// is logged and dropped, never thrown back into the SDK), and, unless it says otherwise, the
// newest one made of its kind stays referenced (instance()), so that the SDK and another
// platform's native bridge can reach it.
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/platform/java_bridge.h"
#include "game/online/delegate.h"

namespace QuarnelSDK {

// The newest listener of one kind; the SDK's thread and the main thread both reach it.
template <class T>
class NewestListener {
 public:
  void Set(std::shared_ptr<T> listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
  }
  std::shared_ptr<T> Get() const {
    std::lock_guard lock(mutex_);
    return listener_;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<T> listener_;
};

enum class KeepNewest { Yes, No };

template <class Derived, KeepNewest kKeep = KeepNewest::Yes>
class SdkListener : public engine::java::JavaProxy {
 public:
  static std::shared_ptr<Derived> instance() requires(kKeep == KeepNewest::Yes) { return newest_.Get(); }

 protected:
  SdkListener() : JavaProxy(Derived::kInterface) {}

  // Makes a listener (Derived befriends its base for its private constructor) and keeps it
  // as the newest of its kind.
  template <class... Args>
  static std::shared_ptr<Derived> Make(Args&&... args) {
    std::shared_ptr<Derived> listener(new Derived(std::forward<Args>(args)...));
    if constexpr (kKeep == KeepNewest::Yes) newest_.Set(listener);
    return listener;
  }

  // Lets the SDK call `entry` as the Java method `method`; the Java signature comes from the
  // entry's parameter types, and a null text arrives as an empty one.
  template <class... A>
  void Answer(const std::string& method, void (Derived::*entry)(A...)) {
    Implement(method, {engine::java::JavaTypeOf<A>()...}, [this, entry](const engine::java::JavaArgs& args) {
      Call(entry, args, std::index_sequence_for<A...>{});
      return engine::java::JavaValue();
    });
  }

  // An entry point's usual body: runs `callback` (when set) with the arguments, then logs
  // `line`.
  template <class... D, class... P>
  static void Deliver(const char* where, const Delegate<D...>& callback, const std::string& line,
                      P&&... args) {
    Guarded(where, [&] {
      if (callback) callback(std::forward<P>(args)...);
      engine::Log::Info(line);
    });
  }

  // Any other entry point's body.
  template <class F>
  static void Guarded(const char* where, F&& body) {
    engine::Guard(where, std::forward<F>(body));
  }

  // A static entry point's body: `body(listener)` for the newest listener, when there is one.
  template <class F>
  static void WithNewest(const char* where, F&& body) requires(kKeep == KeepNewest::Yes) {
    Guarded(where, [&] {
      if (auto listener = instance()) body(*listener);
    });
  }

 private:
  template <class T>
  static T Unbox(const engine::java::JavaValue& value) {
    if constexpr (std::is_same_v<T, std::string>)
      return value.IsNull() ? std::string() : value.As<std::string>();
    else
      return value.As<T>();
  }
  template <class... A, std::size_t... I>
  void Call(void (Derived::*entry)(A...), const engine::java::JavaArgs& args, std::index_sequence<I...>) {
    (static_cast<Derived*>(this)->*entry)(Unbox<std::decay_t<A>>(args[I])...);
  }

  inline static NewestListener<Derived> newest_;
};

}  // namespace QuarnelSDK
