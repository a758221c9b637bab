/*
 * Turns the scene into draw lists, one pair per camera. CollectRenderFrame gathers enabled cameras
 * and renderers once; for each camera it builds a view volume and passes the renderers its mask
 * admits to AddItems, which files them as opaque or blended before both lists are sorted. Draw
 * items hold raw pointers to renderers, meshes and materials, so a frame is usable only while
 * those objects live.
 */
#include "engine/render/render_frame.h"

#include <algorithm>
#include <array>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// A colour alpha below 1 blends even when the material is not marked transparent.
bool Blended(const Material* m) {
  return m && (m->transparent || m->color.a < 1);
}

// What a camera's projection keeps: the six planes of its view volume, the inside of each
// where a point's distance (normal dot point + offset) is not negative.
class ViewVolume {
 public:
  explicit ViewVolume(const Matrix4& worldToClip) {
    // The matrix is indexed column first, so a row takes one element from each column.
    auto row = [&](int i) {
      return Vector4(worldToClip[0][i], worldToClip[1][i], worldToClip[2][i], worldToClip[3][i]);
    };
    // Clip space keeps -w <= x <= w, likewise y and z, so row 3 plus or minus an axis row is not
    // negative inside. The planes are not normalised: only the sign of a distance counts.
    for (int axis = 0; axis < 3; ++axis) {
      planes_[2 * axis] = row(3) + row(axis);
      planes_[2 * axis + 1] = row(3) - row(axis);
    }
  }
  // False only for a box wholly outside one plane (a box across a corner may still pass).
  bool Reaches(const Bounds& box) const {
    const Vector3 lo = box.min(), hi = box.max();
    for (const Vector4& p : planes_) {
      // The corner furthest along the plane's normal: when even it is outside, so is the whole
      // box. A normal of (1, 0, -1) picks hi.x, lo.y, lo.z.
      const Vector3 far(p.x > 0 ? hi.x : lo.x, p.y > 0 ? hi.y : lo.y, p.z > 0 ? hi.z : lo.z);
      if (p.x * far.x + p.y * far.y + p.z * far.z + p.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vector4, 6> planes_;
};

// The draw items of one renderer, in its object's world space. A mesh out of the camera's
// view is left out: drawing it would still cost a software renderer its every vertex.
void AddItems(Renderer& r, const Matrix4& view, const ViewVolume& volume, CameraView& out) {
  DrawItem base;
  base.renderer = &r;
  base.model = r.transform().localToWorldMatrix();
  // Depth is taken at the object's origin, so all sub-meshes of one mesh share it.
  base.viewDepth = (view * Vector4(r.transform().position(), 1)).z;
  if (auto* mr = dynamic_cast<MeshRenderer*>(&r)) {
    const Mesh* mesh = mr->mesh();
    if (!mesh || mesh->triangles.empty()) return;
    if (!volume.Reaches(TransformBounds(mesh->bounds(), base.model))) return;
    // Three sub-meshes with two materials draw only the first two.
    int slots = std::min(mesh->subMeshCount(), static_cast<int>(mr->materials.size()));
    for (int k = 0; k < slots; ++k) {
      const Material* material = mr->materials[k].get();
      if (!material || mesh->GetSubMesh(k).indexCount == 0) continue;
      DrawItem item = base;
      item.kind = DrawItem::Kind::Mesh;
      item.mesh = mesh;
      item.subMesh = k;
      item.material = material;
      (Blended(material) ? out.blended : out.opaque).push_back(item);
    }
    return;
  }
  if (auto* sr = dynamic_cast<SpriteRenderer*>(&r)) {
    if (!sr->sprite || !sr->sprite->texture) return;
    base.kind = DrawItem::Kind::Sprite;
  } else if (auto* ps = dynamic_cast<ParticleSystem*>(&r)) {
    if (ps->particleCount() == 0) return;
    base.kind = DrawItem::Kind::Particles;
    base.material = ps->material.get();
  } else if (auto* lr = dynamic_cast<LineRenderer*>(&r)) {
    if (lr->positionCount() < 2) return;
    base.kind = DrawItem::Kind::Line;
    base.material = lr->material.get();
  } else {
    return;
  }
  // Sprites, particles and lines blend whatever their material, and get here without a volume
  // test.
  out.blended.push_back(base);
}

}  // namespace

RenderFrame CollectRenderFrame(int width, int height) {
  RenderFrame frame;
  frame.width = width;
  frame.height = height;
  std::vector<Camera*> cameras;
  for (Camera* c : FindObjectsOfType<Camera>())
    if (c->enabled()) cameras.push_back(c);
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
  std::vector<Renderer*> renderers;
  for (Renderer* r : FindObjectsOfType<Renderer>())
    if (r->enabled()) renderers.push_back(r);

  for (Camera* camera : cameras) {
    CameraView view;
    view.camera = camera;
    view.view = camera->worldToCameraMatrix();
    view.projection = camera->projectionMatrix();
    const Vector4& rc = camera->rect;
    // The rect is in fractions of the screen: (0.5, 0, 0.5, 1) at 800x600 gives {400, 0, 400,
    // 600}.
    view.viewport = {rc.x * width, rc.y * height, rc.z * width, rc.w * height};
    const ViewVolume volume(view.projection * view.view);
    for (Renderer* r : renderers)
      if (camera->cullingMask & LayerMask::Of(r->gameObject().layer() & 31))
        AddItems(*r, view.view, volume, view);
    std::stable_sort(view.opaque.begin(), view.opaque.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.viewDepth < b.viewDepth; });
    // Sorting order outranks depth: order 0 at depth 2 draws before order 1 at depth 9. Ties keep
    // gathering order, so a mesh's slots stay in sequence.
    std::stable_sort(view.blended.begin(), view.blended.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.renderer->sortingOrder != b.renderer->sortingOrder)
        return a.renderer->sortingOrder < b.renderer->sortingOrder;
      return a.viewDepth > b.viewDepth;
    });
    frame.cameras.push_back(std::move(view));
  }
  return frame;
}

}  // namespace engine
