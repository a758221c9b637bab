/*
 * Caches the mesh a canvas draws for an object and tests the pointer against its rectangle. mesh()
 * rebuilds through the virtual OnPopulateMesh and then remembers what the build used, so the next
 * call can compare. Raycast and the tint leave that cache alone: a cross fade changes what
 * tintedColor returns, not the mesh.
 */
#include "engine/ui/graphic.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/raycast_filter.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_roles.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Graphic);

Canvas* Graphic::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

Rect Graphic::GetPixelAdjustedRect() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect() : Rect{};
}

const UIMesh& Graphic::mesh() {
  Rect r = GetPixelAdjustedRect();
  bool stale = !built_.value || dirty_.value || !(r == lastRect_.value) || !(color == lastColor_.value) ||
               MeshInputsChanged();
  if (stale) {
    VertexHelper vh;
    OnPopulateMesh(vh);
    // FillMesh writes into the stored mesh, so a reference returned earlier shows the new
    // contents.
    vh.FillMesh(mesh_.value);
    RememberMeshInputs();
    lastRect_.value = r;
    lastColor_.value = color;
    dirty_.value = false;
    built_.value = true;
    ++rebuilds_.value;
  }
  return mesh_.value;
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = GetPixelAdjustedRect();
  UIVertex quad[4];
  Vector2 corners[4] = {
      {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  Vector2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
  for (int i = 0; i < 4; ++i) quad[i] = {Vector3(corners[i], 0), color, uvs[i]};
  vh.AddUIVertexQuad(quad);
}

bool Graphic::Raycast(const Vector2& screenPoint, Camera* eventCamera) {
  if (!IsActive() || !raycastTarget) return false;
  RectTransform* rt = rectTransform();
  if (!rt || !RectTransformUtility::RectangleContainsScreenPointAsLaidOut(rt, screenPoint, eventCamera))
    return false;
  bool checkGroups = true;
  for (GameObject* o = &gameObject(); o; o = o->parentObject()) {
    bool stopGroups = false;
    bool lastLevel = false;
    for (auto& c : o->components()) {
      if (!c->enabled()) continue;
      uint32_t roles = UIRolesOf(*c);
      // A canvas with its own sorting ends the walk, but only after this object's remaining
      // components are checked; groups and filters further up don't apply.
      if ((roles & kRoleCanvas) && static_cast<Canvas*>(c.get())->overrideSorting) lastLevel = true;
      if ((roles & kRoleCanvasGroup) && checkGroups) {
        auto* group = static_cast<CanvasGroup*>(c.get());
        if (!group->blocksRaycasts) return false;
        // Takes effect from the parent on, so other groups on this object can still block. Filters
        // higher up are asked even then.
        stopGroups |= group->ignoreParentGroups;
      }
      if (roles & kRoleRaycastFilter)
        if (!dynamic_cast<ICanvasRaycastFilter*>(c.get())->IsRaycastLocationValid(screenPoint, eventCamera))
          return false;
    }
    if (stopGroups) checkGroups = false;
    if (lastLevel) break;
  }
  return true;
}

void Graphic::CrossFadeColor(const Color& target, float, bool, bool useAlpha) {
  // Without useAlpha the tint keeps its alpha, so a colour fade doesn't undo an alpha fade.
  tint_ = Color(target.r, target.g, target.b, useAlpha ? target.a : tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float, bool) {
  tint_.a = alpha;
}

Color Graphic::tintedColor() const {
  return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace engine
