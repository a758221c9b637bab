#pragma once
// Position, rotation and scale of an object, and its place in the hierarchy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

class Transform : public Component {
 public:
  Transform() = default;
  Transform(const Transform& other);

  // Local pose, relative to the parent.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& p) {
    localPosition_ = p;
    Moved();
  }
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& q) {
    localRotation_ = q;
    Moved();
  }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& s) {
    localScale_ = s;
    Moved();
  }
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  // World pose.
  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3(0, 0, 1); }
  Vector3 up() const { return rotation() * Vector3(0, 1, 0); }
  Vector3 right() const { return rotation() * Vector3(1, 0, 0); }

  Matrix4 localToWorldMatrix() const {
    RefreshWorld();
    return world_;
  }
  Matrix4 worldToLocalMatrix() const;
  // A number that changes whenever the world matrix is worked out anew (it or an ancestor
  // moved): what is derived from the world matrix can be kept until it changes.
  uint64_t worldMatrixSerial() const {
    RefreshWorld();
    return worldSerial_;
  }
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(const Vector3& world) const;
  Vector3 TransformVector(const Vector3& local) const;
  Vector3 InverseTransformVector(const Vector3& world) const;

  // Hierarchy.
  Transform* parent() const;
  // Moves this object under `parent` (nullptr: the scene root). With worldPositionStays the
  // world pose is kept; otherwise the local pose is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // A descendant by path of child names separated by "/", or nullptr.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root() const;
  std::vector<Transform*> children() const;
  // The names from the scene root down to this object, joined by "/".
  std::string HierarchyPath() const;

  // Template fields: "position", "rotation" (Euler degrees) and "scale", all local.
  template <class V>
  static void VisitFields(V& v) {
    ++fieldWrites_;  // the visitor may write the fields of any transform
    v("position", &Transform::localPosition_);
    v("rotation", &Transform::localRotation_);
    v("scale", &Transform::localScale_);
  }

 private:
  Vector3 localPosition_{0, 0, 0};
  Quaternion localRotation_{1, 0, 0, 0};
  Vector3 localScale_{1, 1, 1};
  // World matrices are read far more often than transforms change: each keeps its last one
  // until it or an ancestor moves (which marks its subtree stale; a stale transform's subtree
  // is stale already) or a field visitor may have written any transform's fields.
  void Moved();
  void RefreshWorld() const {
    if (stale_ || worldAt_ != fieldWrites_) ComputeWorld();
  }
  void ComputeWorld() const;
  static inline uint64_t fieldWrites_ = 0;
  mutable Matrix4 world_{1};
  mutable Matrix4 worldInverse_{1};
  mutable bool stale_ = true;
  mutable bool inverseKnown_ = false;
  mutable uint64_t worldAt_ = 0;
  mutable uint64_t worldSerial_ = 0;
  static inline uint64_t worldsComputed_ = 0;
};

}  // namespace engine
