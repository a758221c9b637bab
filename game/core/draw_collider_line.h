#pragma once
// Traces the pointer with a line while it is held: a new line from the template at each
// press, one point for each position the pointer moves to (at depth 1 in world space).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/types.h"
#include "engine/render/line_renderer.h"

class DrawColliderLine : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> line;  // the template
  engine::Ref<engine::GameObject> Knob;    // not used
  engine::Ref<engine::LineRenderer> lr;    // the line being drawn
  int index = 0;
  engine::Vector3 upPoint{0, 0, 0};
  std::vector<engine::Vector2> colliderPos;
  ENGINE_FIELDS(DrawColliderLine, line, Knob)

  void Update() override;

 private:
  void BeginLine();
  void AddPoint(const engine::Vector3& point);
};
