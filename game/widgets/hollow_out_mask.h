#pragma once
// A plain-colour cover over its rectangle with a window left open over a target control.
// The window follows the target every frame (the mesh is rebuilt only when it moved), and
// pointer input inside the window passes through to what lies beneath.
#include "engine/ui/graphic.h"
#include "engine/ui/raycast_filter.h"

class HollowOutMask : public engine::MaskableGraphic, public engine::ICanvasRaycastFilter {
 public:
  engine::Ref<engine::RectTransform> _target;
  ENGINE_FIELDS_WITH_BASE(HollowOutMask, engine::MaskableGraphic, _target)

  // The window's corners in the mask's local space; both zero means no window.
  engine::Vector3 _targetMin{0, 0, 0};
  engine::Vector3 _targetMax{0, 0, 0};
  bool _canRefresh = true;

  void SetTarget(engine::RectTransform* target);
  void _RefreshView();

  bool IsRaycastLocationValid(const engine::Vector2& screenPos, engine::Camera* eventCamera) override;

  void Awake() override;
  void Update() override;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  void _SetTarget(const engine::Vector3& tarMin, const engine::Vector3& tarMax);
  // The mask's own transform, taken when it awakes (a copy takes its own).
  engine::Transient<engine::Transform*> _cacheTrans;
};
