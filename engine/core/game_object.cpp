/*
 * Builds scene objects, links them into the ownership tree and keeps their cached active state. A
 * new object goes into its parent's child list or the active scene's roots. Creating, attaching
 * and activating bump HierarchyVersion, so results kept from the structure are worked out again.
 * While the engine is constructing, Attach and SetActive change state but run no hooks.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/core/hierarchy_version.h"
#include "engine/core/scene.h"

namespace engine {

// The transform becomes the first component and is owned by components_; transform_ is a plain
// pointer, taken before the move empties the unique_ptr.
GameObject::GameObject(std::string name, std::unique_ptr<Transform> transform) : name_(std::move(name)) {
  transform_ = transform.get();
  transform->owner_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children and components go with their owner; mark them so that handles read empty.
  for (auto& c : components_) c->destroyed_ = true;
}

GameObject* GameObject::Create(const std::string& name, Transform* parent) {
  return CreateWith(name, std::make_unique<Transform>(), parent);
}

GameObject* GameObject::CreateWith(const std::string& name, std::unique_ptr<Transform> transform,
                                   Transform* parent) {
  Engine& engine = Engine::Current();
  std::unique_ptr<GameObject> owned(new GameObject(name, std::move(transform)));
  GameObject* raw = owned.get();
  if (parent) {
    raw->parent_ = &parent->gameObject();
    raw->parent_->children_.push_back(std::move(owned));
    // A new object starts with activeInHierarchy_ true; under an inactive parent this turns it
    // false.
    raw->RefreshActiveInHierarchy();
  } else {
    raw->scene_ = &engine.activeScene();
    engine.activeScene().roots_.push_back(std::move(owned));
  }
  HierarchyVersion::Bump();
  return raw;
}

void GameObject::RefreshActiveInHierarchy() {
  const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this object only through this value, so an unchanged one ends the walk.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  for (auto& child : children_) child->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool was = activeInHierarchy();
  activeSelf_ = active;
  RefreshActiveInHierarchy();
  HierarchyVersion::Bump();
  bool now = activeInHierarchy();
  Engine& engine = Engine::Current();
  // Activating an object under an inactive parent sets activeSelf_, but was and now are both
  // false, so no hooks run.
  if (was != now && !engine.constructing()) engine.RunActivationChange(*this, now);
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->owner_ = this;
  components_.push_back(std::move(component));
  HierarchyVersion::Bump();
  Engine& engine = Engine::Current();
  engine.OnComponentAttached(*raw);
  if (!engine.constructing() && activeInHierarchy()) {
    raw->awoken_ = true;
    Guard([raw] { return raw->TypeName() + ".Awake"; }, [&] { raw->Awake(); });
    // Awake may have disabled, destroyed or deactivated this component or its object, or already
    // led to OnEnable, so everything is tested again.
    if (raw->enabled_ && !raw->destroyed_ && activeInHierarchy() && !raw->enableCalled_) {
      raw->enableCalled_ = true;
      Guard([raw] { return raw->TypeName() + ".OnEnable"; }, [&] { raw->OnEnable(); });
    }
  }
  return raw;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

GameObject* Scene::FindRoot(const std::string& name) const {
  for (auto& r : roots_)
    if (r->name() == name) return r.get();
  return nullptr;
}

}  // namespace engine
