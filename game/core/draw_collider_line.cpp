/*
 * Draws a line along the held pointer. In each Update a press starts a fresh line, then the
 * pointer's world position goes to AddPoint, which extends both the line and colliderPos.
 */
#include "game/core/draw_collider_line.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace {
engine::Color Rgb(float r, float g, float b) {
  // Scales 0-255 channels to 0-1, so 220 becomes about 0.86.
  return {r / 255, g / 255, b / 255, 1};
}
}  // namespace

void DrawColliderLine::BeginLine() {
  colliderPos.clear();
  index = 0;
  if (!line) return;
  lr = engine::Instantiate(*line, &transform());
  lr->startWidth = 10;
  lr->endWidth = 10;
  lr->startColor = Rgb(220, 36, 31);
  lr->endColor = Rgb(66, 159, 255);
  lr->SetPositionCount(0);
}

void DrawColliderLine::AddPoint(const engine::Vector3& point) {
  // The index test lets a new line begin exactly where the last one ended.
  if (index > 0 && point == upPoint) return;
  upPoint = point;
  if (lr) {
    // The count must grow first to make room for this index.
    lr->SetPositionCount(index + 1);
    lr->SetPosition(index, point);
  }
  ++index;
  colliderPos.emplace_back(point.x, point.y);
}

void DrawColliderLine::Update() {
  if (engine::Input::GetMouseButtonDown(0)) BeginLine();
  if (!engine::Input::GetMouseButton(0)) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  engine::Vector2 screen = engine::Input::mousePosition();
  AddPoint(camera->ScreenToWorldPoint({screen.x, screen.y, 1}));
}

ENGINE_REGISTER_COMPONENT(DrawColliderLine);
