#pragma once
// Identity and lifetime of engine objects, and the handles (Ref<T>) that refer to them.
// A handle reads as empty once its object has been destroyed; dereferencing an empty handle
// raises NullReferenceError, which the error guard at the hook boundary reports.
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/guard.h"

namespace engine {

struct Lifetime {
  bool alive = true;
};

class Object {
 public:
  Object() : life_(std::make_shared<Lifetime>()) {}
  // A copy is a new object with an identity of its own.
  Object(const Object&) : life_(std::make_shared<Lifetime>()) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { life_->alive = false; }

  bool IsAlive() const { return life_->alive; }
  const std::shared_ptr<Lifetime>& lifetime() const { return life_; }

 protected:
  void MarkDestroyed() { life_->alive = false; }

 private:
  std::shared_ptr<Lifetime> life_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : ptr_(object) {
    if (object) life_ = object->lifetime();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
  T* operator->() const { return &Deref(); }
  T& operator*() const { return Deref(); }
  explicit operator bool() const { return get() != nullptr; }

  // Equality, ordering and hashing use the object's identity, which stays fixed after the
  // object is destroyed: two handles are equal when they were made from the same object (or
  // both from none), so a handle keeps its place in a set or map. Whether the object is still
  // there is `ref == nullptr` or `!ref`.
  friend bool operator==(const Ref& a, const Ref& b) { return a.life_ == b.life_; }
  friend bool operator<(const Ref& a, const Ref& b) { return a.life_ < b.life_; }
  const void* identity() const { return life_.get(); }
  friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

  void reset() { *this = Ref(); }

 private:
  T& Deref() const {
    T* p = get();
    if (!p) throw NullReferenceError("the object of this reference has been destroyed or was never set");
    return *p;
  }

  std::shared_ptr<Lifetime> life_;
  T* ptr_ = nullptr;
};

// Handle cast down the class tree; empty when the object is not a T.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& ref) {
  return Ref<T>(dynamic_cast<T*>(ref.get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  size_t operator()(const engine::Ref<T>& r) const { return std::hash<const void*>()(r.identity()); }
};
