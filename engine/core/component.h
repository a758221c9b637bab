#pragma once
// Base of every component. The engine calls the lifecycle hooks; game code overrides them.
//   Awake      once, when the component first exists on an object active in the hierarchy
//   OnEnable   at each activation (right after Awake the first time)
//   Start      deferred to just before the component's first Update
//   Update / FixedUpdate / LateUpdate   each frame / fixed step / after the frame's tweens
//   OnDisable  at deactivation, and before OnDestroy when the object was active
//   OnDestroy  when the component or its object is destroyed (only if it had awoken)
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject& gameObject() const;
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Template fields: the prefab loader and the cloner visit these (see ENGINE_FIELDS).
  template <class V>
  static void VisitFields(V&) {}

  // The registered type name ("Image", "UIStart"), or the C++ name when unregistered.
  std::string TypeName() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Whether the engine calls Update, FixedUpdate and LateUpdate at all: decided from the class
  // when the component is made (MakeComponent), so the frame loop skips components that do
  // nothing per frame.
  bool wantsFrameUpdates() const { return wantsFrameUpdates_; }

 private:
  template <class T, class... Args>
  friend std::unique_ptr<T> MakeComponent(Args&&... args);
  friend class GameObject;
  friend class Engine;
  bool wantsFrameUpdates_ = true;  // one made by hand, not by MakeComponent, is visited
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
};

// Whether T, or a base between it and Component, overrides one of the per-frame hooks. A member
// pointer names the class that declares the function, so an inherited hook keeps Component's
// type; pointers to virtual functions themselves do not compare reliably.
template <class T>
inline constexpr bool kOverridesFrameHook =
    !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)> ||
    !std::is_same_v<decltype(&T::FixedUpdate), decltype(&Component::FixedUpdate)> ||
    !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;

// Every component is made here (AddComponent<T>, the registry's factory and copier), so the
// frame loop's answer comes from the concrete class.
template <class T, class... Args>
std::unique_ptr<T> MakeComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto made = std::make_unique<T>(std::forward<Args>(args)...);
  made->wantsFrameUpdates_ = kOverridesFrameHook<T>;
  return made;
}

}  // namespace engine

// Declares a component's template fields once, next to its members:
//   ENGINE_FIELDS(UINoNetwork, BG, btnTryAgain)
// Base-class fields come first when the class says ENGINE_FIELDS_WITH_BASE(Derived, Base, ...).
#define ENGINE_FIELD_VISIT_(cls, member) v(#member, &cls::member);
#define ENGINE_FIELDS(cls, ...)                             \
  template <class V>                                        \
  static void VisitFields(V& v) {                           \
    ENGINE_FOR_EACH_(ENGINE_FIELD_VISIT_, cls, __VA_ARGS__) \
  }
#define ENGINE_FIELDS_WITH_BASE(cls, base, ...)             \
  template <class V>                                        \
  static void VisitFields(V& v) {                           \
    base::VisitFields(v);                                   \
    ENGINE_FOR_EACH_(ENGINE_FIELD_VISIT_, cls, __VA_ARGS__) \
  }

#include "engine/core/for_each_macro.h"
