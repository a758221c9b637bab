#include "game/puzzle/models/lid_rest.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/play/check_point_manager.h"

using engine::Bounds;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr float kGap = 0.3f;      // between the box and the resting lid, world units
constexpr float kLift = 0.005f;   // the lid's underside just above the ground
constexpr float kMargin = 0.01f;  // of the picture's size, kept free at its edges
// A standing lid leans back a little when there is room, else stands upright or leans towards
// the camera, which shrinks its picture.
constexpr float kStandingTilts[] = {80, 90, 100, 110, 120, 130, 140};

void Grow(std::optional<Bounds>& into, const Bounds& bounds) {
  if (into)
    into->Encapsulate(bounds);
  else
    into = bounds;
}

bool IsUnder(const engine::Transform& t, const engine::Transform* ancestor) {
  for (const engine::Transform* p = &t; p; p = p->parent())
    if (p == ancestor) return true;
  return false;
}

// The lid, the parts that show with it and the highlight are not the box's extent; neither is
// the soft shadow, which reaches beyond the walls.
bool IsBoxBody(const engine::MeshRenderer& renderer, const BoxItemAni& view) {
  const engine::Transform& t = renderer.transform();
  if (t.gameObject().name() == "ContactShadow") return false;
  for (const auto& part : {view.Top, view.Other, view.GuideTips})
    if (part && IsUnder(t, &part->transform())) return false;
  for (const auto& part : view.list_Top)
    if (part && IsUnder(t, &part->transform())) return false;
  return true;
}

// The box's cells (the box itself when it has no grid).
Bounds CellBounds(const BoxItemAni& view) {
  std::optional<Bounds> cells;
  const auto* grid = view.gameObject().GetComponent<CheckPointManager>();
  if (grid && grid->pointParent)
    for (const auto* collider : grid->pointParent->GetComponentsInChildren<engine::Collider>(true))
      Grow(cells, collider->bounds());
  return cells ? *cells : BoxBodyBounds(view);
}

// The boxes of the stack that `view`'s box stands in: every box under its parent.
std::vector<const BoxItemAni*> StackOf(const BoxItemAni& view) {
  std::vector<const BoxItemAni*> boxes{&view};
  if (const engine::Transform* anchor = view.transform().parent())
    for (const engine::Transform* child : anchor->children())
      if (const auto* other = child->gameObject().GetComponent<BoxItemAni>())
        if (other != &view && child->gameObject().activeSelf()) boxes.push_back(other);
  return boxes;
}

// Points along every edge of the lid's meshes' boxes, as offsets from the lid's pivot in world
// space: the lid's shape, fine enough to tell where a turned lid meets the box.
std::vector<Vector3> LidShape(const BoxItemAni& view, const Vector3& pivot) {
  constexpr int kSteps = 6;
  std::vector<Vector3> shape;
  for (const auto& part : view.list_Top) {
    if (!part) continue;
    for (const auto* renderer : part->GetComponentsInChildren<engine::MeshRenderer>()) {
      const engine::Mesh* mesh = renderer->mesh();
      if (!mesh) continue;
      const engine::Matrix4 toWorld = renderer->transform().localToWorldMatrix();
      const Vector3 lo = mesh->bounds().min(), size = mesh->bounds().size();
      for (int axis = 0; axis < 3; ++axis)
        for (int k = 0; k < 4; ++k)
          for (int step = 0; step <= kSteps; ++step) {
            Vector3 t(k & 1, k & 2 ? 1 : 0, 0);
            Vector3 at{0, 0, 0};
            at[axis] = static_cast<float>(step) / kSteps;
            at[(axis + 1) % 3] = t.x;
            at[(axis + 2) % 3] = t.y;
            shape.push_back(Vector3(toWorld * engine::Vector4(lo + at * size, 1)) - pivot);
          }
    }
  }
  if (shape.empty()) shape.push_back(Vector3(0));
  return shape;
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
  std::optional<Bounds> out;
  for (const Vector3& p : points) Grow(out, Bounds(p, Vector3(0)));
  return *out;
}

// The picture of some points in viewport units (0 to 1 across the camera's part of the screen);
// none when one lies behind the camera.
struct ViewRect {
  Vector2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
  float nearest = 1e9f, farthest = -1e9f;  // distances in front of the camera
  bool Overlaps(const ViewRect& o) const {
    return lo.x < o.hi.x && o.lo.x < hi.x && lo.y < o.hi.y && o.lo.y < hi.y;
  }
  // Whether this picture may hide some of `o`: they overlap and part of this is nearer.
  bool MayHide(const ViewRect& o) const { return Overlaps(o) && nearest < o.farthest; }
  // How much of it lies in the viewport, within the margin (1 when all of it does).
  float ShareOnScreen() const {
    const Vector2 inLo = glm::clamp(lo, Vector2(kMargin), Vector2(1 - kMargin));
    const Vector2 inHi = glm::clamp(hi, Vector2(kMargin), Vector2(1 - kMargin));
    const Vector2 size = hi - lo, inside = glm::max(inHi - inLo, Vector2(0));
    return size.x * size.y > 0 ? inside.x * inside.y / (size.x * size.y) : 0;
  }
};

std::optional<ViewRect> Picture(const engine::Camera& camera, const std::vector<Vector3>& points) {
  ViewRect r;
  for (const Vector3& point : points) {
    const Vector3 v = camera.WorldToViewportPoint(point);
    if (v.z <= camera.nearClipPlane) return std::nullopt;
    r.lo = glm::min(r.lo, Vector2(v));
    r.hi = glm::max(r.hi, Vector2(v));
    r.nearest = std::min(r.nearest, v.z);
    r.farthest = std::max(r.farthest, v.z);
  }
  return r;
}

std::vector<Vector3> Corners(const Bounds& bounds) {
  const Vector3 lo = bounds.min(), hi = bounds.max();
  std::vector<Vector3> out;
  for (int k = 0; k < 8; ++k)
    out.push_back(Vector3(k & 1 ? hi.x : lo.x, k & 2 ? hi.y : lo.y, k & 4 ? hi.z : lo.z));
  return out;
}

// A place for the lid: its turn from the closed pose (about its pivot), where the pivot goes,
// and the lid's shape there in world space.
struct Candidate {
  Quaternion turn;
  Vector3 pivot;
  std::vector<Vector3> shape;
};

}  // namespace

Bounds BoxBodyBounds(const BoxItemAni& view) {
  std::optional<Bounds> body;
  for (const auto* renderer : view.gameObject().GetComponentsInChildren<engine::MeshRenderer>())
    if (IsBoxBody(*renderer, view)) Grow(body, renderer->bounds());
  return body ? *body : Bounds(view.transform().position(), Vector3(0));
}

Bounds LidBounds(const BoxItemAni& view) {
  std::optional<Bounds> lid;
  for (const auto& part : view.list_Top) {
    if (!part) continue;
    for (const auto* renderer : part->GetComponentsInChildren<engine::MeshRenderer>())
      Grow(lid, renderer->bounds());
  }
  return lid ? *lid : Bounds(view.transform().position(), Vector3(0));
}

LidRestPose LidRestPoint(const BoxItemAni& view, const engine::Camera* camera) {
  const engine::Transform* first = !view.list_Top.empty() && view.list_Top.front()
                                       ? &view.list_Top.front()->transform()
                                       : &view.transform();
  const Quaternion closed = first->rotation();
  const std::vector<const BoxItemAni*> boxes = StackOf(view);
  Bounds stack = BoxBodyBounds(view);
  for (const BoxItemAni* box : boxes) stack.Encapsulate(BoxBodyBounds(*box));
  const std::vector<Vector3> shape = LidShape(view, first->position());
  // The ground the stack stands on: its anchor, or the box itself.
  const engine::Transform* anchor = view.transform().parent();
  const float ground = (anchor ? anchor->position().y : view.transform().position().y) + kLift;

  // Each place on the ground, beside the stack (side 1 right, -1 left) or behind it (0): behind,
  // every part of the lid that is not higher than the stack stays behind its back.
  std::vector<Candidate> candidates;
  auto add = [&](const Quaternion& turn, int side) {
    std::vector<Vector3> turned;
    for (const Vector3& p : shape) turned.push_back(turn * p);
    const Bounds b = BoundsOf(turned);
    Vector3 pivot{stack.center.x - b.center.x, ground - b.min().y, stack.center.z - b.center.z};
    if (side > 0) pivot.x = stack.max().x + kGap - b.min().x;
    if (side < 0) pivot.x = stack.min().x - kGap - b.max().x;
    if (side == 0) {
      std::optional<float> z;
      for (const Vector3& p : turned)
        if (pivot.y + p.y <= stack.max().y + kGap)
          z = std::max(z.value_or(-1e9f), stack.max().z + kGap - p.z);
      pivot.z = z.value_or(stack.max().z + kGap - b.min().z);
    }
    for (Vector3& p : turned) p += pivot;
    candidates.push_back({turn, pivot, std::move(turned)});
  };
  const Quaternion flat(1, 0, 0, 0);
  add(flat, 1);
  add(flat, -1);
  add(flat, 0);
  // Standing: turned about x, its upper face towards the camera (-z).
  for (float tilt : kStandingTilts) add(glm::angleAxis(glm::radians(-tilt), Vector3(1, 0, 0)), 0);

  auto poseOf = [&](const Candidate& c) { return LidRestPose{c.pivot, c.turn * closed}; };
  if (!camera) return poseOf(candidates.front());

  // A lid must not hide any cell: where its picture lies over a box's cells, all of it must lie
  // farther from the camera than they do. Of the places that keep the cells clear: the first
  // where the whole lid is in the picture, else the one that shows most of it.
  std::vector<ViewRect> cells;
  for (const BoxItemAni* box : boxes)
    if (auto picture = Picture(*camera, Corners(CellBounds(*box)))) cells.push_back(*picture);
  const Candidate* best = nullptr;
  float bestShare = -1;
  for (const Candidate& c : candidates) {
    const auto picture = Picture(*camera, c.shape);
    if (!picture ||
        std::any_of(cells.begin(), cells.end(), [&](const ViewRect& r) { return picture->MayHide(r); }))
      continue;
    const float share = picture->ShareOnScreen();
    if (share >= 1) return poseOf(c);
    if (share > bestShare) {
      bestShare = share;
      best = &c;
    }
  }
  return poseOf(best ? *best : candidates.front());
}
