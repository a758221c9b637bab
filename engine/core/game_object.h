#pragma once
// An object of the scene: a name, a layer, an active flag, one Transform and its components.
// A GameObject owns its children; a Scene owns its root objects.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/hierarchy_version.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
 public:
  // Makes an object under `parent`, or at the root of the active scene.
  static GameObject* Create(const std::string& name = "GameObject", Transform* parent = nullptr);
  // The same with a Transform subclass of the caller's (UI objects use a RectTransform).
  static GameObject* CreateWith(const std::string& name, std::unique_ptr<Transform> transform,
                                Transform* parent = nullptr);

  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    HierarchyVersion::Bump();  // ray queries keep their candidates by layer
  }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date as objects are activated and moved: read every frame by every phase.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Needs no null check: the constructor sets transform_ from a Transform it has already
  // dereferenced.
  Transform& transform() const { return *transform_; }
  Scene* scene() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto owned = MakeComponent<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    Attach(std::move(owned));
    return raw;
  }
  Component* AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

  // Returns the first match in the order of components_. T may be a base class, so
  // GetComponent<Component>() finds the Transform that the constructor put first, unless it is
  // marked destroyed.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // activeInHierarchy also looks at the ancestors, so a search from an active object below an
    // inactive one finds nothing unless includeInactive is set.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // Starts with this object and goes up to the root, nearest match first. Active flags are not
  // consulted, unlike in the searches through children.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parentObject())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* parentObject() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& childObjects() const { return children_; }
  bool isDestroyPending() const { return destroyPending_; }

 private:
  friend class Transform;
  friend class Engine;
  friend class Scene;
  friend class Component;
  GameObject(std::string name, std::unique_ptr<Transform> transform);
  Component* Attach(std::unique_ptr<Component> component);
  // Works out activeInHierarchy again after this object's own or its parent's state changed.
  void RefreshActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on root objects only
  // Declared before children_, so on destruction the children go first and the components after
  // them.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

}  // namespace engine
