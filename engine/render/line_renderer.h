#pragma once
// A polyline through a list of points, as a flat strip facing the camera, its width and
// colour running from the start values to the end values.
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  std::vector<Vector3> positions;
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = Color::White();
  Color endColor = Color::White();
  bool useWorldSpace = true;           // else the points are in the object's local space
  bool loop = false;                   // join the last point back to the first
  std::shared_ptr<Material> material;  // optional texture and tint
  ENGINE_FIELDS_WITH_BASE(LineRenderer, Renderer, positions, startWidth, endWidth, startColor, endColor,
                          useWorldSpace, loop, material)

  int positionCount() const { return static_cast<int>(positions.size()); }
  // Grows (with points at the origin) or shrinks the list.
  void SetPositionCount(int count);
  // Out-of-range indices are ignored (set) or read as the origin (get).
  void SetPosition(int index, const Vector3& position);
  Vector3 GetPosition(int index) const;
  void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }
  // The points in world space.
  std::vector<Vector3> WorldPositions() const;

  Bounds bounds() const override;
};

}  // namespace engine
