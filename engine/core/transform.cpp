/*
 * Keeps an object's pose as local position, rotation and scale, and derives world values through
 * the chain of parents. Setters write the local fields and then call Moved, which marks cached
 * matrices stale down the tree; ComputeWorld rebuilds one from the parent's matrix. Reparenting
 * and reordering move the owning GameObject pointers between or within child and root lists, and
 * bump HierarchyVersion.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/core/scene.h"
#include "engine/math/euler.h"

namespace engine {

void Transform::Moved() {
  // A stale transform has only stale descendants, because ComputeWorld asks for the parent's
  // matrix before it clears the child's own flag. Stopping here therefore misses nothing, and
  // repeated moves with no read between them walk the subtree once.
  if (stale_) return;
  stale_ = true;
  for (auto& child : gameObject().children_) child->transform().Moved();
}

Transform::Transform(const Transform& other)
    : Component(other),
      localPosition_(other.localPosition_),
      localRotation_(other.localRotation_),
      localScale_(other.localScale_) {}

Vector3 Transform::localEulerAngles() const {
  return QuaternionToEuler(localRotation_);
}
void Transform::SetLocalEulerAngles(const Vector3& d) {
  localRotation_ = EulerToQuaternion(d);
  Moved();
}

Transform* Transform::parent() const {
  GameObject* p = gameObject().parentObject();
  return p ? &p->transform() : nullptr;
}

void Transform::ComputeWorld() const {
  // Applied right to left: scale, rotation, translation. With scale 2, no rotation and position
  // (5,0,0), the local point (1,0,0) lands at (7,0,0).
  Matrix4 local = glm::translate(Matrix4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                  glm::scale(Matrix4(1), localScale_);
  Transform* p = parent();
  world_ = p ? p->localToWorldMatrix() * local : local;
  stale_ = false;
  // The inverse is left until worldToLocalMatrix needs it.
  inverseKnown_ = false;
  worldAt_ = fieldWrites_;
  worldSerial_ = ++worldsComputed_;
}

Matrix4 Transform::worldToLocalMatrix() const {
  // Must come before the test of inverseKnown_: a rebuild in ComputeWorld clears that flag, and
  // testing first could return the inverse of an outdated matrix.
  const Matrix4 world = localToWorldMatrix();
  if (!inverseKnown_) {
    worldInverse_ = glm::inverse(world);
    inverseKnown_ = true;
  }
  return worldInverse_;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& world) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  Moved();
}

Quaternion Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
  Transform* p = parent();
  // Undoes the parent's rotation first, so that rotation(), which multiplies parent by local,
  // gives q again.
  localRotation_ = p ? glm::inverse(p->rotation()) * q : q;
  Moved();
}

Vector3 Transform::eulerAngles() const {
  return QuaternionToEuler(rotation());
}
void Transform::SetEulerAngles(const Vector3& d) {
  SetRotation(EulerToQuaternion(d));
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate under a turned
// parent with uneven scale.
Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScale_ : localScale_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
  return Vector3(localToWorldMatrix() * Vector4(local, 1));
}
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 1));
}
// Undoes rotation alone, so the length is kept whatever the scale; InverseTransformVector also
// undoes scale.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
  return glm::inverse(rotation()) * world;
}
Vector3 Transform::TransformVector(const Vector3& local) const {
  // The 0 as fourth component drops the translation, while rotation and scale still apply.
  return Vector3(localToWorldMatrix() * Vector4(local, 0));
}
Vector3 Transform::InverseTransformVector(const Vector3& world) const {
  return Vector3(worldToLocalMatrix() * Vector4(world, 0));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject& self = gameObject();
  if (newParent == parent()) return;
  // IsChildOf counts the transform itself, so this also refuses an object as its own parent. A
  // cycle would cut the subtree off from every scene's ownership.
  if (newParent && newParent->IsChildOf(this)) {
    Log::Error("SetParent: " + self.name() + " cannot become a child of its own descendant");
    return;
  }
  // World pose, active state and scene are all found through the current parent, so they are read
  // before the links change.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  bool was = self.activeInHierarchy();
  Scene* scene = self.scene();

  // Take the owning pointer out of its current list.
  std::unique_ptr<GameObject> owned;
  auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &self; });
    // Moved out before the erase, which would otherwise destroy the object.
    owned = std::move(*it);
    list.erase(it);
  };
  if (self.parent_)
    take(self.parent_->children_);
  else
    take(scene->roots_);

  if (newParent) {
    self.parent_ = &newParent->gameObject();
    self.scene_ = nullptr;
    self.parent_->children_.push_back(std::move(owned));
  } else {
    self.parent_ = nullptr;
    // An object that leaves its parent becomes a root of the scene it was already in.
    self.scene_ = scene ? scene : &Engine::Current().activeScene();
    self.scene_->roots_.push_back(std::move(owned));
  }
  self.RefreshActiveInHierarchy();
  HierarchyVersion::Bump();
  // The same local pose means another world pose under the new parent, so the matrices go stale
  // even when the world pose is not kept.
  Moved();

  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 parentScale = newParent ? newParent->lossyScale() : Vector3(1);
    // World scale 1 under a parent of scale 2 gives local 0.5. An axis where the parent's scale is
    // 0 gets 0 instead of a division by zero.
    localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    Moved();
  }
  bool now = self.activeInHierarchy();
  Engine& engine = Engine::Current();
  // Runs last, so the hooks see the object in its final place and pose.
  if (was != now && !engine.constructing()) engine.RunActivationChange(self, now);
}

int Transform::childCount() const {
  return static_cast<int>(gameObject().children_.size());
}

Transform* Transform::GetChild(int index) const {
  auto& kids = gameObject().children_;
  if (index < 0 || index >= static_cast<int>(kids.size()))
    throw std::out_of_range("GetChild: index " + std::to_string(index) + " out of range on " + name());
  return &kids[index]->transform();
}

// Returns a separate list, so a caller can reparent children while going through it.
std::vector<Transform*> Transform::children() const {
  std::vector<Transform*> out;
  for (auto& c : gameObject().children_) out.push_back(&c->transform());
  return out;
}

int Transform::GetSiblingIndex() const {
  GameObject& self = gameObject();
  auto& list = self.parent_ ? self.parent_->children_ : self.scene()->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == &self) return static_cast<int>(i);
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject& self = gameObject();
  auto& list = self.parent_ ? self.parent_->children_ : self.scene()->roots_;
  int from = GetSiblingIndex();
  // A negative index means first, and one past the end means last.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == to) return;
  auto owned = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index counts positions after the removal: moving A to 2 in A, B, C, D gives B, C, A, D.
  list.insert(list.begin() + to, std::move(owned));
  HierarchyVersion::Bump();
}

void Transform::SetAsLastSibling() {
  GameObject& self = gameObject();
  auto& list = self.parent_ ? self.parent_->children_ : self.scene()->roots_;
  SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// Follows names separated by slashes, starting at the children; an empty path gives this
// transform. Among siblings of the same name only the first is followed, even if the rest of the
// path exists under another. Inactive children are found too.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    Transform* next = nullptr;
    for (auto& c : current->gameObject().children_)
      if (c->name() == part) {
        next = &c->transform();
        break;
      }
    if (!next) return nullptr;
    current = next;
    if (slash == std::string_view::npos) break;
    path = path.substr(slash + 1);
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

// Starts with the root's own name, whereas Find expects a path that begins below the transform it
// is called on.
std::string Transform::HierarchyPath() const {
  std::string path = name();
  for (Transform* p = parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

}  // namespace engine
