#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/input/engine_local.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/mask.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

namespace {

// Lays the canvases out again after LateUpdate, so that what a frame moved is in place
// when the frame is drawn and when code reads positions between frames.
struct LateLayout {
  void Tick() { Canvas::ForceUpdateCanvases(); }
};

bool IsSortingCanvasObject(const GameObject& o, const Canvas* except) {
  Canvas* c = o.GetComponent<Canvas>();
  return c && c != except && c->enabled() && c->isSortingCanvas();
}

template <class I, class F>
void ForEachEnabled(GameObject& o, F&& f) {
  for (auto& c : o.components())
    if (auto* i = dynamic_cast<I*>(c.get()); i && c->enabled()) f(*i);
}

void LayoutSubtree(RectTransform& rt) {
  rt.SyncWithParent();
  GameObject& o = rt.gameObject();
  ForEachEnabled<ILayoutSelfController>(o, [](ILayoutSelfController& c) { c.SetLayoutHorizontal(); });
  ForEachEnabled<ILayoutSelfController>(o, [](ILayoutSelfController& c) { c.SetLayoutVertical(); });
  auto isGroup = [](ILayoutController& c) { return dynamic_cast<ILayoutSelfController*>(&c) == nullptr; };
  ForEachEnabled<ILayoutController>(o, [&](ILayoutController& c) {
    if (isGroup(c)) c.SetLayoutHorizontal();
  });
  ForEachEnabled<ILayoutController>(o, [&](ILayoutController& c) {
    if (isGroup(c)) c.SetLayoutVertical();
  });
  for (auto& child : o.childObjects()) {
    if (!child->activeInHierarchy()) continue;
    if (auto* crt = dynamic_cast<RectTransform*>(&child->transform())) LayoutSubtree(*crt);
  }
}

void NotifyLayoutComplete(GameObject& o) {
  if (!o.activeInHierarchy()) return;
  ForEachEnabled<ICanvasElement>(
      o, [&](ICanvasElement& e) { Guard("LayoutComplete", [&] { e.LayoutComplete(); }); });
  // Copy: a handler may create objects.
  std::vector<GameObject*> kids;
  for (auto& child : o.childObjects()) kids.push_back(child.get());
  for (GameObject* k : kids) NotifyLayoutComplete(*k);
}

// Graphics of `o`'s subtree that belong to `sorting`, in draw order.
void CollectGraphics(GameObject& o, Canvas* sorting, std::vector<Canvas::OrderedGraphic>& out) {
  if (!o.activeInHierarchy()) return;
  if (&o != &sorting->gameObject() && IsSortingCanvasObject(o, sorting)) return;
  for (Graphic* g : o.GetComponents<Graphic>())
    if (g->enabled()) out.push_back({g, sorting});
  for (auto& child : o.childObjects()) CollectGraphics(*child, sorting, out);
}

Color Scaled(const Color& c, const Color& by, float alpha) {
  return {c.r * by.r, c.g * by.g, c.b * by.b, c.a * by.a * alpha};
}

UIDrawBatch MakeBatch(Graphic& g) {
  UIDrawBatch b;
  b.graphic = &g;
  b.texture = g.mainTexture();
  const UIMesh& mesh = g.mesh();
  Matrix4 m = g.transform().localToWorldMatrix();
  Color tint = g.renderTint();
  float alpha = CanvasGroup::EffectiveAlpha(g.gameObject());
  b.vertices.reserve(mesh.vertices.size());
  for (const UIVertex& v : mesh.vertices) {
    UIVertex w = v;
    w.position = Vector3(m * Vector4(v.position, 1));
    w.color = Scaled(v.color, tint, alpha);
    b.vertices.push_back(w);
  }
  b.indices = mesh.indices;
  return b;
}

struct DrawContext {
  bool clipped = false;
  Rect clip;
  int stencilRef = 0;
};

Rect Intersect(const Rect& a, const Rect& b) {
  Vector2 lo = glm::max(a.min(), b.min());
  Vector2 hi = glm::max(lo, glm::min(a.max(), b.max()));
  return Rect::MinMax(lo, hi);
}

void DrawSubtree(GameObject& o, Canvas* sorting, DrawContext ctx, UIDrawList& list) {
  if (!o.activeInHierarchy()) return;
  if (&o != &sorting->gameObject() && IsSortingCanvasObject(o, sorting)) return;
  auto stamp = [&](UIDrawBatch& b, const DrawContext& c) {
    b.clipped = c.clipped;
    b.clipRect = c.clip;
    b.stencilRef = c.stencilRef;
  };
  Mask* mask = o.GetComponent<Mask>();
  bool masking = mask && mask->MaskEnabled();
  Graphic* maskGraphic = nullptr;
  for (Graphic* g : o.GetComponents<Graphic>()) {
    if (!g->enabled()) continue;
    UIDrawBatch b = MakeBatch(*g);
    stamp(b, ctx);
    if (masking && !maskGraphic) {
      maskGraphic = g;
      b.stencil = UIDrawBatch::Stencil::PushMask;
      b.colorWrite = mask->showMaskGraphic;
    }
    list.batches.push_back(std::move(b));
  }
  DrawContext inner = ctx;
  if (maskGraphic) ++inner.stencilRef;
  if (auto* rm = o.GetComponent<RectMask2D>(); rm && rm->IsActive()) {
    Rect r = rm->screenRect();
    inner.clip = inner.clipped ? Intersect(inner.clip, r) : r;
    inner.clipped = true;
  }
  for (auto& child : o.childObjects()) DrawSubtree(*child, sorting, inner, list);
  if (maskGraphic) {
    UIDrawBatch pop = MakeBatch(*maskGraphic);
    stamp(pop, ctx);
    pop.stencil = UIDrawBatch::Stencil::PopMask;
    pop.stencilRef = inner.stencilRef;
    pop.colorWrite = false;
    list.batches.push_back(std::move(pop));
  }
}

}  // namespace

bool Canvas::isRootCanvas() const {
  for (GameObject* o = gameObject().parentObject(); o; o = o->parentObject())
    if (o->GetComponent<Canvas>()) return false;
  return true;
}

Canvas* Canvas::rootCanvas() {
  Canvas* root = this;
  for (GameObject* o = gameObject().parentObject(); o; o = o->parentObject())
    if (auto* c = o->GetComponent<Canvas>()) root = c;
  return root;
}

float Canvas::scaleFactor() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  auto* scaler = root->gameObject().GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

float Canvas::referencePixelsPerUnit() const {
  const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
  auto* scaler = root->gameObject().GetComponent<CanvasScaler>();
  return scaler ? scaler->referencePixelsPerUnit : 100;
}

void Canvas::FitToScreen() {
  RectTransform* rt = rectTransform();
  if (!rt || !isRootCanvas()) return;
  float scale = scaleFactor();
  if (scale <= 0) scale = 1;
  Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  rt->pivot = {0.5f, 0.5f};
  rt->sizeDelta = screen / scale;
  Vector3 centre(screen / 2.0f, 0);
  Transform* parent = rt->parent();
  Vector3 local = parent ? parent->InverseTransformPoint(centre) : centre;
  rt->SetLocalRotation(Quaternion(1, 0, 0, 0));
  rt->SetLocalScale({scale, scale, scale});
  rt->SetLocalPosition({rt->localPosition().x, rt->localPosition().y, local.z});
  rt->PlaceAtLocalPoint(Vector2(local));
}

void Canvas::OnEnable() {
  EventSystem::EnsureInstalled();
  EngineLocal<LateLayout>(FramePhase::AfterLateUpdate);
}

std::vector<Canvas*> Canvas::SortedCanvases() {
  std::vector<Canvas*> all;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isSortingCanvas()) all.push_back(c);
  std::stable_sort(all.begin(), all.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return all;
}

void Canvas::ForceUpdateCanvases() {
  std::vector<Canvas*> roots;
  for (Canvas* c : FindObjectsOfType<Canvas>())
    if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) {
    c->FitToScreen();
    if (RectTransform* rt = c->rectTransform()) LayoutSubtree(*rt);
  }
  for (Canvas* c : roots)
    if (c->IsAlive()) NotifyLayoutComplete(c->gameObject());
}

std::vector<Canvas::OrderedGraphic> Canvas::OrderedGraphics() {
  std::vector<OrderedGraphic> out;
  for (Canvas* c : SortedCanvases()) CollectGraphics(c->gameObject(), c, out);
  return out;
}

void Canvas::CollectInto(UIDrawList& list) {
  list.canvas = this;
  list.sortingOrder = sortingOrder;
  DrawSubtree(gameObject(), this, DrawContext{}, list);
}

UIDrawList Canvas::CollectDrawList() {
  ForceUpdateCanvases();
  UIDrawList list;
  CollectInto(list);
  return list;
}

std::vector<UIDrawList> Canvas::CollectAllDrawLists() {
  ForceUpdateCanvases();
  std::vector<UIDrawList> out;
  for (Canvas* c : SortedCanvases()) {
    out.emplace_back();
    c->CollectInto(out.back());
  }
  return out;
}

GameObject* CreateCanvasObject(const std::string& name, int sortingOrder, Transform* parent) {
  GameObject* go = CreateUIObject(name, parent);
  go->AddComponent<Canvas>()->sortingOrder = sortingOrder;
  go->AddComponent<CanvasScaler>();
  go->AddComponent<GraphicRaycaster>();
  go->GetComponent<Canvas>()->FitToScreen();
  return go;
}

}  // namespace engine
