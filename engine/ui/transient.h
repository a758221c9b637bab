#pragma once
// Run-time state that a copy of a component must not inherit (hover and press state,
// caches pointing into the original's tree): copying gives a fresh value.
namespace engine {

template <class T>
struct Transient {
  T value{};
  Transient() = default;
  Transient(const Transient&) {}
  Transient& operator=(const Transient&) { return *this; }
  T* operator->() { return &value; }
  const T* operator->() const { return &value; }
};

}  // namespace engine
