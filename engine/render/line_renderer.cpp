/*
 * Stores a polyline's points and derives world positions and bounds from them. Both are computed
 * afresh on each call, so edits to the points or the transform need no notification.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/transform.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(LineRenderer);

void LineRenderer::SetPositionCount(int count) {
  positions.resize(static_cast<size_t>(std::max(count, 0)));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
  if (index >= 0 && index < positionCount()) positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? positions[index] : Vector3(0, 0, 0);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
  if (useWorldSpace) return positions;
  std::vector<Vector3> out;
  out.reserve(positions.size());
  for (auto& p : positions) out.push_back(transform().TransformPoint(p));
  return out;
}

Bounds LineRenderer::bounds() const {
  auto points = WorldPositions();
  if (points.empty()) return Bounds(transform().position(), {0, 0, 0});
  // Starting from the first point keeps the world origin out of the box unless the line reaches
  // it.
  Bounds b(points.front(), {0, 0, 0});
  for (auto& p : points) b.Encapsulate(p);
  // Half the wider end is added on every axis: widths 1 and 4 pad by 2.
  b.extents += Vector3(std::max(startWidth, endWidth) / 2);
  return b;
}

}  // namespace engine
