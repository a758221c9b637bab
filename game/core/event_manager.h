#pragma once
// The event bus: a string-keyed table of handlers, plus two first-in-first-out queues through
// which any thread (the SDK's, mostly) hands event names and callbacks to the main thread.
//
// Handlers have an identity so that they can be removed again: a member function on an object,
// a free function, or a callable under an explicit (owner, key) pair.
//   EventManager::AddEvent(EventName::OnPlayerDataChange, this, &UIStart::Refresh);
//   EventManager::RemoveEvent(EventName::OnPlayerDataChange, this, &UIStart::Refresh);
// A handler takes 0 to 3 arguments; a dispatch whose arguments differ in number or type from
// the handler's raises EventArgumentError to the dispatcher.
//
// Everything but MainThreadDispatchEvent and Dispatch is main-thread only.
#include <any>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/object.h"

// Raised when a dispatch passes arguments that a handler does not take.
struct EventArgumentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// One registered handler: what it calls, on what, and the argument types it takes.
class EventHandler {
 public:
  using Args = std::vector<std::any>;

  // A member function on an object of its class or of a class derived from it.
  template <class O, class C, class R, class... A>
  requires(sizeof...(A) <= 3 && std::is_base_of_v<C, O>) static EventHandler
      Of(O* object, R (C::*method)(A...)) {
    C* target = object;
    return Member(target, method, [target, method](A... a) { (target->*method)(std::forward<A>(a)...); });
  }
  template <class O, class C, class R, class... A>
  requires(sizeof...(A) <= 3 && std::is_base_of_v<C, O>) static EventHandler
      Of(const O* object, R (C::*method)(A...) const) {
    const C* target = object;
    return Member(target, method, [target, method](A... a) { (target->*method)(std::forward<A>(a)...); });
  }
  template <class R, class... A>
  requires(sizeof...(A) <= 3) static EventHandler Of(R (*function)(A...)) {
    EventHandler h =
        Make<A...>(std::function<void(A...)>([function](A... a) { function(std::forward<A>(a)...); }));
    h.identity_.code = CodeBytes(function);
    h.identity_.codeType = typeid(function);
    return h;
  }
  // A callable (a lambda) whose identity is the pair (owner, key): registering it again with
  // the same pair adds it again; removing with the same pair removes it. When the owner is an
  // engine object, the handler is skipped once the owner has been destroyed.
  template <class... A, class O, class F>
  requires(sizeof...(A) <= 3) static EventHandler
      Keyed(const O* owner, const std::string& key, F&& callable) {
    EventHandler h = Make<A...>(std::function<void(A...)>(std::forward<F>(callable)));
    h.identity_.object = owner;
    h.identity_.code = std::vector<unsigned char>(key.begin(), key.end());
    h.identity_.codeType = typeid(EventHandler);
    if constexpr (std::is_base_of_v<engine::Object, O>) h.life_ = owner->lifetime();
    return h;
  }

  // Same function on the same object.
  bool operator==(const EventHandler& other) const { return identity_ == other.identity_; }

  // Calls the handler; raises EventArgumentError when `args` do not match its parameters.
  // A handler whose object has been destroyed is skipped.
  void Invoke(const std::string& eventName, Args& args) const;

  size_t arity() const { return parameterTypes_.size(); }
  std::string Signature() const;

 private:
  struct Identity {
    const void* object = nullptr;
    std::vector<unsigned char> code;  // the bytes of the function or member-function pointer
    std::type_index codeType = typeid(void);
    bool operator==(const Identity&) const = default;
  };

  template <class P>
  static std::vector<unsigned char> CodeBytes(P pointer) {
    std::vector<unsigned char> bytes(sizeof(P));
    std::memcpy(bytes.data(), &pointer, sizeof(P));
    return bytes;
  }

  template <class C, class M, class F>
  static EventHandler Member(C* object, M method, F&& call) {
    EventHandler h = MakeFrom(std::forward<F>(call), static_cast<M>(nullptr));
    h.identity_.object = object;
    h.identity_.code = CodeBytes(method);
    h.identity_.codeType = typeid(M);
    if constexpr (std::is_base_of_v<engine::Object, C>) h.life_ = object->lifetime();
    return h;
  }
  template <class F, class C, class R, class... A>
  static EventHandler MakeFrom(F&& call, R (C::*)(A...)) {
    return Make<A...>(std::function<void(A...)>(std::forward<F>(call)));
  }
  template <class F, class C, class R, class... A>
  static EventHandler MakeFrom(F&& call, R (C::*)(A...) const) {
    return Make<A...>(std::function<void(A...)>(std::forward<F>(call)));
  }

  template <class... A>
  static EventHandler Make(std::function<void(A...)> fn) {
    EventHandler h;
    h.parameterTypes_ = {std::type_index(typeid(std::decay_t<A>))...};
    h.call_ = [fn = std::move(fn)](Args& args) { CallWith<A...>(fn, args, std::index_sequence_for<A...>{}); };
    return h;
  }
  template <class... A, size_t... I>
  static void CallWith(const std::function<void(A...)>& fn, Args& args, std::index_sequence<I...>) {
    fn(std::any_cast<std::decay_t<A>&>(args[I])...);
  }

  Identity identity_;
  std::vector<std::type_index> parameterTypes_;
  std::function<void(Args&)> call_;
  std::shared_ptr<engine::Lifetime> life_;  // set when the object is an engine object
};

class EventManager {
 public:
  // A parameterless callback queued for the main thread. Running an empty one is an error.
  using Callback = std::function<void()>;

  static void AddEvent(const std::string& eventName, EventHandler handler);
  static void RemoveEvent(const std::string& eventName, const EventHandler& handler);

  template <class C, class M>
  static void AddEvent(const std::string& eventName, C* object, M method) {
    AddEvent(eventName, EventHandler::Of(object, method));
  }
  template <class C, class M>
  static void RemoveEvent(const std::string& eventName, C* object, M method) {
    RemoveEvent(eventName, EventHandler::Of(object, method));
  }
  template <class R, class... A>
  static void AddEvent(const std::string& eventName, R (*function)(A...)) {
    AddEvent(eventName, EventHandler::Of(function));
  }
  template <class R, class... A>
  static void RemoveEvent(const std::string& eventName, R (*function)(A...)) {
    RemoveEvent(eventName, EventHandler::Of(function));
  }

  static void RemoveAllEvents();

  // Calls every handler of the name in registration order, over the list as it stood when the
  // dispatch began. An error in a handler (or an argument mismatch) stops the dispatch there
  // and propagates to the caller. String literals are passed as std::string.
  template <class... A>
  requires(sizeof...(A) <= 3) static void DispatchEvent(const std::string& eventName, A&&... args) {
    EventHandler::Args packed{Pack(std::forward<A>(args))...};
    DispatchPacked(eventName, packed);
  }

  // Any thread: queue an event name (dispatched without arguments) or a callback.
  static void MainThreadDispatchEvent(const std::string& eventName);
  static void Dispatch(Callback callback);

  // Main thread, once per frame: at most 5 queued names, then at most 5 queued callbacks. An
  // error ends this frame's drain (it is logged); what is still queued waits for the next frame.
  static void MainThreadCall();

  static size_t HandlerCount(const std::string& eventName);
  static size_t QueuedNameCount();
  static size_t QueuedCallbackCount();
  // Empties both queues (tests and a fresh start).
  static void ClearQueues();

  static constexpr int kNamesPerFrame = 5;
  static constexpr int kCallbacksPerFrame = 5;

 private:
  template <class T>
  static std::any Pack(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>)
      return std::string(value);
    else
      return D(std::forward<T>(value));
  }
  static void DispatchPacked(const std::string& eventName, EventHandler::Args& args);
};
