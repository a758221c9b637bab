#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/engine_service.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/layout_pass.h"
#include "engine/ui/mask.h"
#include "engine/ui/ui_roles.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Canvas);

namespace {

// What the sorting canvases and the graphics' order were worked out from, besides the
// hierarchy: the sorting fields of every enabled canvas, which code writes directly.
struct SortingFields {
  const Canvas* canvas;
  int sortingOrder;
  bool overrideSorting;
  bool operator==(const SortingFields&) const = default;
};

// The sorting canvases and every graphic in draw order, as of `version`. Hit tests read the
// order several times a frame, and it changes only when the hierarchy does.
struct DrawOrder {
  uint64_t version = 0;
  std::vector<SortingFields> fields;
  std::vector<Canvas*> canvases;
  std::shared_ptr<const Canvas::GraphicOrder> graphics;
};

// Lays the canvases out again after LateUpdate, so that what a frame moved is in place
// when the frame is drawn and when code reads positions between frames.
// It also keeps the enabled canvases, so the passes need not search the scenes for them.
struct CanvasState {
  std::vector<Ref<Canvas>> canvases;
  DrawOrder order;
  // The active canvases in hierarchy order and the root ones among them, as of a hierarchy
  // version (activation, enabling and parenting all move it).
  struct Active {
    uint64_t version = ~uint64_t{0};
    size_t listed = 0;
    std::vector<Canvas*> all, roots;
  } active;
  FrameHook hook = Engine::Current().AddFrameHook(FramePhase::AfterLateUpdate, HookOrder::kCanvasLayout,
                                                  [] { Canvas::ForceUpdateCanvases(); });
};

CanvasState& State() {
  return EngineService<CanvasState>();
}

// Where an object stands in the hierarchy: its root's place, then the sibling indices.
std::vector<int> HierarchyKey(const GameObject& o, const std::vector<GameObject*>& roots) {
  std::vector<int> key;
  const GameObject* top = &o;
  for (const GameObject* p = &o; p; p = p->parentObject()) {
    key.push_back(p->transform().GetSiblingIndex());
    top = p;
  }
  // The topmost object's sibling index is replaced by its position among all roots. After the
  // reversal, the second child of the first child of the third root has the key {2, 0, 1}.
  key.back() = static_cast<int>(std::find(roots.begin(), roots.end(), top) - roots.begin());
  std::reverse(key.begin(), key.end());
  return key;
}

// The enabled canvases on active objects, in hierarchy order.
std::vector<Canvas*> SortActiveCanvases() {
  auto& list = State().canvases;
  std::erase_if(list, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> out;
  for (auto& ref : list)
    if (ref->isActiveAndEnabled()) out.push_back(ref.get());
  if (out.size() > 1) {
    auto roots = Engine::Current().AllRoots();
    std::vector<std::pair<std::vector<int>, Canvas*>> keyed;
    for (Canvas* c : out) keyed.emplace_back(HierarchyKey(c->gameObject(), roots), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) out[i] = keyed[i].second;
  }
  return out;
}

const CanvasState::Active& ActiveCanvasLists();

const std::vector<Canvas*>& ActiveCanvases() {
  return ActiveCanvasLists().all;
}

Canvas* CanvasOn(const GameObject& o) {
  for (auto& c : o.components())
    if (UIRolesOf(*c) & kRoleCanvas) return static_cast<Canvas*>(c.get());
  return nullptr;
}

bool IsSortingCanvasObject(const GameObject& o, const Canvas* except) {
  Canvas* c = CanvasOn(o);
  // A disabled canvas does not cut its subtree off: its graphics then stay with the sorting canvas
  // above. The walk's own canvas is passed as except so that it does not stop itself.
  return c && c != except && c->enabled() && c->isSortingCanvas();
}

std::vector<SortingFields> SortingFieldsNow() {
  std::vector<SortingFields> fields;
  for (auto& ref : State().canvases)
    if (Canvas* c = ref.get()) fields.push_back({c, c->sortingOrder, c->overrideSorting});
  return fields;
}

bool SortingFieldsAre(const std::vector<SortingFields>& kept) {
  size_t n = 0;
  for (auto& ref : State().canvases) {
    Canvas* c = ref.get();
    if (!c) continue;
    if (n == kept.size() || !(kept[n] == SortingFields{c, c->sortingOrder, c->overrideSorting})) return false;
    ++n;
  }
  return n == kept.size();
}

// Graphics of `o`'s subtree that belong to `sorting`, in draw order, each with the raycaster
// of the nearest canvas above it that has one (`raycaster`: the one above `o`).
void CollectGraphics(GameObject& o, Canvas* sorting, GraphicRaycaster* raycaster,
                     std::vector<Canvas::OrderedGraphic>& out) {
  if (!o.activeInHierarchy()) return;
  if (&o != &sorting->gameObject() && IsSortingCanvasObject(o, sorting)) return;
  if (CanvasOn(o))
    if (auto* own = o.GetComponent<GraphicRaycaster>()) raycaster = own;
  for (auto& c : o.components())
    if ((UIRolesOf(*c) & kRoleGraphic) && c->enabled())
      out.push_back({static_cast<Graphic*>(c.get()), sorting, raycaster});
  for (auto& child : o.childObjects()) CollectGraphics(*child, sorting, raycaster, out);
}

Color Scaled(const Color& c, const Color& by, float alpha) {
  return {c.r * by.r, c.g * by.g, c.b * by.b, c.a * by.a * alpha};
}

UIDrawBatch MakeBatch(Graphic& g, float alpha) {
  UIDrawBatch b;
  b.graphic = &g;
  b.texture = g.mainTexture();
  const UIMesh& mesh = g.mesh();
  Matrix4 m = g.transform().localToWorldMatrix();
  Color tint = g.renderTint();
  b.vertices.reserve(mesh.vertices.size());
  for (const UIVertex& v : mesh.vertices) {
    UIVertex w = v;
    // World space is screen pixels for a canvas, so this gives the batch its final positions; w =
    // 1 makes the matrix's translation count.
    w.position = Vector3(m * Vector4(v.position, 1));
    w.color = Scaled(v.color, tint, alpha);
    b.vertices.push_back(w);
  }
  b.indices = mesh.indices;
  return b;
}

// State inherited from the objects above. DrawSubtree takes it by value, so a change made by one
// object reaches its descendants but not its siblings.
struct DrawContext {
  float alpha = 1;  // of the input groups above
  bool clipped = false;
  Rect clip;
  int stencilRef = 0;
};

Rect Intersect(const Rect& a, const Rect& b) {
  Vector2 lo = glm::max(a.min(), b.min());
  // Clamping hi to lo turns rectangles that don't overlap into an empty one instead of one with
  // negative size: spans 0 to 10 and 20 to 30 give lo = 20, hi = 20 and width 0.
  Vector2 hi = glm::max(lo, glm::min(a.max(), b.max()));
  return Rect::MinMax(lo, hi);
}

void DrawSubtree(GameObject& o, Canvas* sorting, DrawContext ctx, UIDrawList& list) {
  if (!o.activeSelf()) return;
  if (&o != &sorting->gameObject() && IsSortingCanvasObject(o, sorting)) return;
  auto stamp = [&](UIDrawBatch& b, const DrawContext& c) {
    b.clipped = c.clipped;
    b.clipRect = c.clip;
    b.stencilRef = c.stencilRef;
  };
  // One look at the components: graphics, input groups, masks.
  Mask* mask = nullptr;
  RectMask2D* rectMask = nullptr;
  Graphic* graphics[4];
  int graphicCount = 0;
  // All components are examined before anything is drawn, so a group's alpha or a mask applies to
  // the object's graphics whatever the component order.
  for (auto& c : o.components()) {
    Component* comp = c.get();
    uint32_t roles = UIRolesOf(*comp);
    if (roles & kRoleGraphic) {
      if (comp->enabled() && graphicCount < 4) graphics[graphicCount++] = static_cast<Graphic*>(comp);
    } else if (roles & kRoleCanvasGroup) {
      auto* group = static_cast<CanvasGroup*>(comp);
      // Alpha 0.5 under an inherited 0.5 gives 0.25; with ignoreParentGroups the inherited part is
      // replaced by 1 and the result is 0.5.
      if (group->enabled()) ctx.alpha = (group->ignoreParentGroups ? 1 : ctx.alpha) * group->alpha;
    } else if (roles & kRoleMask) {
      if (!mask) mask = dynamic_cast<Mask*>(comp);
    } else if (roles & kRoleRectMask) {
      if (!rectMask) rectMask = dynamic_cast<RectMask2D*>(comp);
    }
  }
  bool masking = mask && mask->MaskEnabled();
  Graphic* maskGraphic = nullptr;
  for (int i = 0; i < graphicCount; ++i) {
    Graphic* g = graphics[i];
    UIDrawBatch b = MakeBatch(*g, ctx.alpha);
    stamp(b, ctx);
    // Only the first enabled graphic becomes the mask's shape. With no such graphic nothing is
    // pushed, and the children draw unmasked.
    if (masking && !maskGraphic) {
      maskGraphic = g;
      b.stencil = UIDrawBatch::Stencil::PushMask;
      b.colorWrite = mask->showMaskGraphic;
    }
    list.batches.push_back(std::move(b));
  }
  // The children get a separate context because the clip and the raised stencil value must not
  // affect this object's own graphics or the closing batch.
  DrawContext inner = ctx;
  if (maskGraphic) ++inner.stencilRef;
  if (rectMask && rectMask->IsActive()) {
    Rect r = rectMask->screenRect();
    // Nested rectangle masks narrow the clip: a child shows only where all the rectangles above it
    // overlap.
    inner.clip = inner.clipped ? Intersect(inner.clip, r) : r;
    inner.clipped = true;
  }
  for (auto& child : o.childObjects()) DrawSubtree(*child, sorting, inner, list);
  if (maskGraphic) {
    // The closing batch repeats the mask's shape with the same clip, so it undoes the stencil on
    // the same pixels, and it must come after the children. With one mask inside another, the
    // outer pushes at 0, the inner pushes at 1, the inner's children draw at 2, the inner pops at
    // 2 and the outer pops at 1.
    UIDrawBatch pop = MakeBatch(*maskGraphic, ctx.alpha);
    stamp(pop, ctx);
    pop.stencil = UIDrawBatch::Stencil::PopMask;
    pop.stencilRef = inner.stencilRef;
    pop.colorWrite = false;
    list.batches.push_back(std::move(pop));
  }
}

}  // namespace

namespace {

const CanvasState::Active& ActiveCanvasLists() {
  auto& a = State().active;
  const size_t listed = State().canvases.size();
  if (a.version == HierarchyVersion::current() && a.listed == listed) return a;
  a.all = SortActiveCanvases();
  a.roots.clear();
  for (Canvas* c : a.all)
    if (c->isRootCanvas()) a.roots.push_back(c);
  a.version = HierarchyVersion::current();
  a.listed = State().canvases.size();
  return a;
}

}  // namespace

const Canvas::RootLookup& Canvas::Root() const {
  RootLookup& r = root_.value;
  if (r.version == HierarchyVersion::current()) return r;
  r.root = const_cast<Canvas*>(this);
  for (GameObject* o = gameObject().parentObject(); o; o = o->parentObject())
    if (auto* c = CanvasOn(*o)) r.root = c;
  r.scaler = r.root->gameObject().GetComponent<CanvasScaler>();
  r.version = HierarchyVersion::current();
  return r;
}

bool Canvas::isRootCanvas() const {
  return Root().root == this;
}

Canvas* Canvas::rootCanvas() {
  return Root().root;
}

float Canvas::scaleFactor() const {
  CanvasScaler* scaler = Root().scaler;
  if (!scaler || !scaler->enabled()) return 1;
  return scaler->ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
}

float Canvas::referencePixelsPerUnit() const {
  CanvasScaler* scaler = Root().scaler;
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
  // Written only when they differ: a write marks every world matrix under the canvas stale,
  // and the canvases fit themselves on every layout pass.
  if (rt->localRotation() != Quaternion(1, 0, 0, 0)) rt->SetLocalRotation(Quaternion(1, 0, 0, 0));
  if (rt->localScale() != Vector3(scale)) rt->SetLocalScale(Vector3(scale));
  if (rt->localPosition().z != local.z)
    rt->SetLocalPosition({rt->localPosition().x, rt->localPosition().y, local.z});
  rt->PlaceAtLocalPoint(Vector2(local));
}

void Canvas::OnEnable() {
  EventSystem::EnsureInstalled();
  auto& list = State().canvases;
  // A canvas listed twice would be laid out and drawn twice.
  if (std::find(list.begin(), list.end(), Ref<Canvas>(this)) == list.end()) list.emplace_back(this);
}

void Canvas::OnDisable() {
  std::erase(State().canvases, Ref<Canvas>(this));
}

namespace {

std::vector<Canvas*> SortCanvases() {
  std::vector<Canvas*> all;
  for (Canvas* c : ActiveCanvases())
    if (c->isSortingCanvas()) all.push_back(c);
  std::stable_sort(all.begin(), all.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return all;
}

// The draw order, worked out again when the hierarchy or a sorting field changed since.
const DrawOrder& CurrentDrawOrder() {
  DrawOrder& order = State().order;
  const uint64_t version = HierarchyVersion::current();
  if (order.graphics && order.version == version && SortingFieldsAre(order.fields)) return order;
  order.version = version;
  order.canvases = SortCanvases();
  auto graphics = std::make_shared<Canvas::GraphicOrder>();
  for (Canvas* c : order.canvases)
    CollectGraphics(c->gameObject(), c, GraphicRaycaster::For(c->gameObject()), *graphics);
  order.graphics = std::move(graphics);
  order.fields = SortingFieldsNow();  // after the sort, which drops destroyed canvases
  return order;
}

}  // namespace

std::vector<Canvas*> Canvas::SortedCanvases() {
  return CurrentDrawOrder().canvases;
}

void Canvas::ForceUpdateCanvases() {
  // A copy: a canvas element told that layout is done may change the hierarchy.
  const std::vector<Canvas*> roots = ActiveCanvasLists().roots;
  std::vector<Ref<Component>> elements;
  for (Canvas* c : roots) {
    c->FitToScreen();
    if (RectTransform* rt = c->rectTransform()) LayoutPass::Run(*rt, elements);
  }
  for (auto& ref : elements) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Guard("LayoutComplete", [&] { dynamic_cast<ICanvasElement*>(c)->LayoutComplete(); });
  }
}

std::shared_ptr<const Canvas::GraphicOrder> Canvas::OrderedGraphics() {
  return CurrentDrawOrder().graphics;
}

void Canvas::CollectInto(UIDrawList& list) {
  list.canvas = this;
  list.sortingOrder = sortingOrder;
  DrawContext start;
  // A nested sorting canvas still fades with the groups above it. The product starts at the parent
  // because DrawSubtree applies the canvas object's own group, which would otherwise count twice.
  // Clip and stencil state start fresh.
  if (GameObject* above = gameObject().parentObject()) start.alpha = CanvasGroup::EffectiveAlpha(*above);
  DrawSubtree(gameObject(), this, start, list);
}

UIDrawList Canvas::CollectDrawList() {
  ForceUpdateCanvases();
  UIDrawList list;
  CollectInto(list);
  return list;
}

std::vector<UIDrawList> Canvas::CollectAllDrawLists() {
  // One layout serves all the lists; calling CollectDrawList for each canvas would repeat it every
  // time.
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
  // Fitting comes after the CanvasScaler is added and so uses its scale, which gives the object a
  // valid rectangle before the first layout pass.
  go->GetComponent<Canvas>()->FitToScreen();
  return go;
}

}  // namespace engine
