/*
 * Builds a pool of item objects, then scrolls by moving the content and handing pooled items new
 * entries. LayoutComplete waits for a viewport with a size and starts RebuildList, which measures
 * the prefab, sizes the pool and unlocks SetNumItems, SetLoop and UpdatePosition through
 * m_HasInit. Pointer handlers, scrollbars, ScrollTo and coasting change only the content position
 * or the state that drives it. LateUpdate advances that motion once per frame, compares position
 * and bounds with the last recorded ones, and on a change updates the scrollbars, raises
 * m_OnValueChanged and calls UpdatePosition. Bounds are cached in the view's space, so code that
 * moves the content refreshes them before they are used again.
 */
#include "game/widgets/scroll_view.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_geometry.h"
#include "engine/ui/scroll_rect.h"

using engine::Rect;
using engine::RectTransform;
using engine::Vector2;

ENGINE_REGISTER_COMPONENT(ScrollView);

namespace {

// Unscaled time, so jumps and snaps keep running when the game's time scale is zero.
float Now() {
  return static_cast<float>(engine::Time::unscaledTime());
}

// Gaps between n items: n - 1 (-1 for none, as the content size formula has it).
float Gaps(int n) {
  return static_cast<float>(n - 1);
}

int FloorDiv(int a, int b) {
  int q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

int FloorToInt(float v) {
  return static_cast<int>(std::floor(v));
}

}  // namespace

// --- items ------------------------------------------------------------------------------

ScrollView::ItemInfo::ItemInfo(RectTransform* rt) : transform(rt) {
  // Anchoring at the content's top left with a centred pivot is what lets ItemCentre's result be
  // used directly as the anchored position. The object stays hidden until UpdatePosition assigns
  // it an entry.
  rt->anchorMin = rt->anchorMax = {0, 1};
  rt->pivot = {0.5f, 0.5f};
  rt->gameObject().SetActive(false);
}

// Keeps both indices: virIdx identifies the slot in the scroll range, while actualIndex is the
// entry it wraps to and becomes the object's name. With no entries actualIndex is 0 and the name
// is left alone.
void ScrollView::ItemInfo::UpdateIndex(int virIdx, int len) {
  virtualIndex = virIdx;
  if (len == 0) {
    actualIndex = 0;
    return;
  }
  actualIndex = GetLoopPosition(virIdx, len);
  if (RectTransform* rt = transform.get()) rt->gameObject().SetName(std::to_string(actualIndex));
}

// Wraps any index into 0 .. length - 1. The negative branch shifts by one because % keeps the sign
// of the dividend: with length 5, -1 gives 0 + 4 = 4, -5 gives -4 + 4 = 0, and -6 gives 0 + 4 = 4
// again.
int ScrollView::GetLoopPosition(int index, int length) {
  if (length <= 0) return 0;
  if (index >= 0 && index <= length - 1) return index;
  if (index > length - 1) return index % length;
  return ((index + 1) % length) + length - 1;
}

// --- building ---------------------------------------------------------------------------

RectTransform* ScrollView::viewRect() const {
  if (RectTransform* v = m_ViewPort.get()) return v;
  return rectTransform();
}

// m_HasInit is part of the test, so calls made before the first RebuildList only store their
// values; RebuildList applies them when it finishes.
bool ScrollView::CanBuild() const {
  return m_HasInit.value && m_Content && m_Prefab && m_ViewPort;
}

// Starts the first build only. A viewport without a size is skipped because the pool size is
// derived from it, and the running-sequence check keeps repeated layout passes from starting the
// build over.
void ScrollView::LayoutComplete() {
  if (!IsActive() || m_HasInit.value || engine::IsSequenceRunning(*this, "RebuildList")) return;
  RectTransform* view = m_ViewPort.get();
  if (!view) return;
  Rect r = view->rect();
  if (r.width > 0 && r.height > 0) ResetList();
}

void ScrollView::ResetList() {
  engine::StartSequence(*this, "RebuildList", RebuildList());
}

engine::Sequence ScrollView::RebuildList() {
  // On a first build m_HasInit is still false, so this waits one extra frame; a later rebuild goes
  // straight to the end of the current frame.
  if (!CanBuild()) co_await engine::NextFrame();
  co_await engine::WaitEndOfFrame();
  if (RectTransform* content = m_Content.get()) {
    // With both anchors on one point, sizeDelta is the content's actual size, which SizeContent
    // relies on. The top left pivot makes the anchored position the scroll distance.
    content->anchorMin = content->anchorMax = content->pivot = {0, 1};
    // A fitter or layout group left enabled would overwrite the size and item positions computed
    // here.
    if (auto* fitter = content->gameObject().GetComponent<engine::ContentSizeFitter>())
      fitter->SetEnabled(false);
    if (auto* group = content->gameObject().GetComponent<engine::LayoutGroup>()) group->SetEnabled(false);
  }
  // Passing the current prefab throws away the old items and measures m_ItemSize, so it has to
  // come before GetCellSize.
  SetPrefab(m_Prefab.get());
  float cell = GetCellSize(-1);
  // Items of no size cannot fill the view: one line of them, never an endless count.
  int lines = cell > 0 ? static_cast<int>(std::ceil(GetViewSize() / cell)) + 1 : 1;
  // The extra line covers the one partly scrolled out. A view of 500 with cells of 120 gives
  // ceil(4.17) + 1 = 6 lines, so 12 items at 2 per line.
  m_MaxInit = PerLine() * std::max(1, lines);
  // Must be set before SetNumItems, which returns early while CanBuild is false.
  m_HasInit.value = true;
  SetNumItems(m_NumItems);
}

// Drops every pooled item, since they are copies of the previous prefab, and replaces m_ItemSize
// with the new prefab's size. A null prefab leaves the size at zero and CanBuild false. New items
// appear only once SetNumItems, SetLoop or a rebuild creates them.
void ScrollView::SetPrefab(RectTransform* rt) {
  for (ItemInfo& item : m_VirtualItems.value) {
    if (RectTransform* t = item.transform.get()) {
      // Hidden first, so the old item is gone from view even if its destruction takes effect
      // later.
      t->gameObject().SetActive(false);
      engine::Destroy(&t->gameObject());
    }
  }
  m_VirtualItems.value.clear();
  m_ItemSize = {0, 0};
  m_Prefab = rt;
  if (rt) {
    // The prefab object acts as a template and is not itself shown.
    rt->gameObject().SetActive(false);
    m_ItemSize = rt->rect().size();
  }
}

void ScrollView::CreateItem() {
  engine::GameObject* copy = engine::Instantiate(m_Prefab->gameObject(), m_Content.get());
  copy->transform().SetLocalScale({1, 1, 1});
  m_VirtualItems.value.emplace_back(static_cast<RectTransform*>(&copy->transform()));
}

// The pool grows but does not shrink here; surplus items are hidden by UpdatePosition. The count
// is stored even when the list cannot be built yet.
void ScrollView::SetNumItems(unsigned num) {
  m_NumItems = num;
  if (!CanBuild()) return;
  // A looping list repeats entries to fill the view, so it needs the full pool even for a few
  // entries; a list with ends needs no more items than entries.
  auto needed = static_cast<size_t>(m_Loop ? m_MaxInit : std::min<int>(static_cast<int>(num), m_MaxInit));
  while (m_VirtualItems.value.size() < needed) CreateItem();
  // Division rounded up: 7 entries at 3 per line give (7 + 2) / 3 = 3 lines, and 0 entries give 0.
  m_TotalLine =
      static_cast<int>((num + static_cast<unsigned>(PerLine()) - 1) / static_cast<unsigned>(PerLine()));
  SizeContent();
  UpdatePosition(true);
}

// Along the motion axis the content is the sum of lines, gaps and margins: 10 lines of 50 with
// gaps of 10 and no margins make 500 + 90 = 590. Across it, the content is at least as large as
// the view.
void ScrollView::SizeContent() {
  RectTransform* content = m_Content.get();
  Rect view = viewRect()->rect();
  float lines = static_cast<float>(m_TotalLine), per = static_cast<float>(PerLine());
  Vector2 size;
  if (m_MotionType == MotionType::Horizontal) {
    size.x = m_ItemSize.x * lines + static_cast<float>(m_Margin.horizontal()) + m_Space.x * Gaps(m_TotalLine);
    size.y = m_ItemSize.y * per + static_cast<float>(m_Margin.vertical()) + m_Space.y * Gaps(PerLine());
    size.y = std::max(size.y, view.height);
  } else {
    size.x = m_ItemSize.x * per + static_cast<float>(m_Margin.horizontal()) + m_Space.x * Gaps(PerLine());
    size.x = std::max(size.x, view.width);
    size.y = m_ItemSize.y * lines + static_cast<float>(m_Margin.vertical()) + m_Space.y * Gaps(m_TotalLine);
  }
  content->sizeDelta = size;
}

// A list with ends may have created fewer than m_MaxInit items, so turning the loop on fills the
// pool first. Turning it off keeps the items and lets UpdatePosition hide those outside the range.
void ScrollView::SetLoop(bool isLoop) {
  bool turningOn = isLoop && !m_Loop;
  m_Loop = isLoop;
  if (!CanBuild()) return;
  if (turningOn)
    while (m_VirtualItems.value.size() < static_cast<size_t>(m_MaxInit)) CreateItem();
  UpdatePosition(true);
}

// --- placing ----------------------------------------------------------------------------

float ScrollView::GetViewSize() const {
  RectTransform* view = viewRect();
  if (!view) return 0;
  Rect r = view->rect();
  return m_MotionType == MotionType::Horizontal ? r.width : r.height;
}

// The distance from one item to the next: size plus gap. A negative axis means the motion axis.
float ScrollView::GetCellSize(int axis) const {
  if (axis < 0) axis = Axis();
  return m_ItemSize[axis] + m_Space[axis];
}

int ScrollView::GetLoopIndex(float offset) const {
  RectTransform* content = m_Content.get();
  if (!content) return 0;
  int axis = Axis();
  // Rounding to whole units first keeps tiny fractions from flipping the line back and forth at a
  // cell boundary.
  float p = std::nearbyint(content->anchoredPosition[axis]) + offset;
  float cell = GetCellSize(axis);
  if (cell <= 0) return 0;
  bool vertical = m_MotionType == MotionType::Vertical;
  if (m_Loop) return FloorToInt((vertical ? p : -p) / cell);
  if (vertical) return p < 0 ? 0 : FloorToInt(std::abs(p - static_cast<float>(m_Margin.top)) / cell);
  return p >= 0 ? 0 : FloorToInt(std::abs(p + static_cast<float>(m_Margin.left)) / cell);
}

Vector2 ScrollView::ItemCentre(int line, int k) const {
  float l = static_cast<float>(line), kf = static_cast<float>(k);
  float left = static_cast<float>(m_Margin.left), top = static_cast<float>(m_Margin.top);
  if (m_MotionType == MotionType::Vertical)
    return {(kf + 0.5f) * m_ItemSize.x + kf * m_Space.x + left,
            -(l + 0.5f) * m_ItemSize.y - l * m_Space.y - (m_Loop ? 0 : top)};
  // Rows of a horizontal list sit below the top margin, as in a vertical one.
  return {(l + 0.5f) * m_ItemSize.x + l * m_Space.x + (m_Loop ? 0 : left),
          -(kf + 0.5f) * m_ItemSize.y - kf * m_Space.y - top};
}

void ScrollView::UpdatePosition(bool forceRender) {
  if (!CanBuild()) return;
  int line = GetLoopIndex(0);
  // Scrolling within one line changes no assignment, so most frames can stop here.
  if (line == m_CurLine && !forceRender) return;
  const int per = PerLine();
  m_CurLine = line;
  m_StartIdx = per * line;
  m_EndIdx = m_StartIdx + m_MaxInit;
  if (!m_Loop) m_EndIdx = std::min(m_EndIdx, static_cast<int>(m_NumItems));

  tmpContains.clear();
  tmpPool = {};
  for (ItemInfo& item : m_VirtualItems.value) {
    item.renderable = false;
    // A new item has virtual index INT_MAX, which falls outside the range and sends it to the
    // pool.
    item.active = item.virtualIndex >= m_StartIdx && item.virtualIndex < m_EndIdx;
    if (item.active)
      tmpContains[item.virtualIndex] = &item;
    else
      tmpPool.push(&item);
  }
  for (int index = m_StartIdx; index < m_EndIdx; ++index) {
    if (auto kept = tmpContains.find(index); kept != tmpContains.end()) {
      kept->second->renderable = forceRender;
      continue;
    }
    if (tmpPool.empty()) break;
    ItemInfo* item = tmpPool.front();
    tmpPool.pop();
    // FloorDiv keeps the place within the line non-negative: index -1 at 3 per line is line -1,
    // place 2.
    int l = FloorDiv(index, per);
    if (RectTransform* rt = item->transform.get()) rt->SetAnchoredPosition(ItemCentre(l, index - l * per));
    item->UpdateIndex(index, static_cast<int>(m_NumItems));
    item->active = true;
    item->renderable = true;
  }
  for (ItemInfo& item : m_VirtualItems.value) {
    RectTransform* rt = item.transform.get();
    if (!rt) continue;
    // Activated before the render callback, so the owner draws into an object that is already
    // switched on.
    if (rt->gameObject().activeSelf() != item.active) rt->gameObject().SetActive(item.active);
    if (item.renderable) m_OnItemRender.Invoke(item.actualIndex, rt);
    item.renderable = false;
  }
  // These hold pointers into m_VirtualItems, which a later CreateItem can reallocate, so they must
  // not outlive this pass.
  tmpContains.clear();
  tmpPool = {};
}

// --- jumps ------------------------------------------------------------------------------

int ScrollView::GetClosestLoopIndex(int index) const {
  int n = static_cast<int>(m_NumItems);
  if (n <= 0) return m_CurLine;
  int t = GetLoopPosition(index, n);
  int c = GetLoopPosition(m_CurLine, n);
  int d = t - c;
  if (std::abs(d) > n / 2) d = (d > 0 ? -1 : 1) * (n - std::abs(d));
  return m_CurLine + d;
}

// Turns a target entry into a content position, positive for vertical lists and negative for
// horizontal ones.
Vector2 ScrollView::CalculateClosestPosition(int target) const {
  float cell = GetCellSize(-1);
  int line;
  if (target == INT_MAX)
    line = GetLoopIndex(m_MotionType == MotionType::Vertical ? cell * 0.5f : cell * -0.5f);
  else if (m_Loop)
    line = GetClosestLoopIndex(target);
  else  // a list with ends goes to the entry's own line, never round the back
    line = std::clamp(target, 0, std::max(0, static_cast<int>(m_NumItems) - 1)) / PerLine();
  float l = static_cast<float>(line);
  if (m_MotionType == MotionType::Vertical)
    return {0, m_ItemSize.y * l + m_Space.y * (l - 1) + (m_Loop ? 0 : static_cast<float>(m_Margin.top))};
  return {-(m_ItemSize.x * l + m_Space.x * (l - 1) + (m_Loop ? 0 : static_cast<float>(m_Margin.left))), 0};
}

// Only records the jump; RunAutoScroll carries it out from the next LateUpdate. The end position
// is fixed at this call, and the velocity is cleared so that no coasting remains afterwards. A
// duration of 0 arrives in a single step.
void ScrollView::ScrollTo(int index, float duration) {
  m_Velocity = {0, 0};
  autoScrollState.Enable = true;
  autoScrollState.Duration = duration;
  autoScrollState.StartTime = Now();
  autoScrollState.EndScrollPosition = CalculateClosestPosition(index);
}

float ScrollView::EaseInOutCubic(float start, float end, float value) {
  value *= 2;
  end -= start;
  if (value < 1) return end / 2 * value * value * value + start;
  value -= 2;
  return end / 2 * (value * value * value + 2) + start;
}

// --- bounds and motion --------------------------------------------------------------------

void ScrollView::UpdateBounds() {
  RectTransform* view = viewRect();
  RectTransform* c = m_Content.get();
  if (!view) return;
  m_ViewBounds = view->rect();
  if (!c) {
    m_ContentBounds = {};
    return;
  }
  m_ContentBounds = engine::ContentBoundsInView(*c, *view);
}

// The correction that would bring the content back within the view after moving by delta, on the
// motion axis only. Zero means there is nothing to correct, which is what Unrestricted reports
// everywhere.
Vector2 ScrollView::CalculateOffset(Vector2 delta) const {
  if (m_MovementType == MovementType::Unrestricted) return {0, 0};
  const bool horizontal = m_MotionType == MotionType::Horizontal;
  return engine::OffsetIntoView(m_ContentBounds, m_ViewBounds, delta, horizontal, !horizontal);
}

void ScrollView::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = m_Content.get();
  if (!c) return;
  // Only the motion axis moves.
  int other = 1 - Axis();
  position[other] = c->anchoredPosition[other];
  if (position == c->anchoredPosition) return;
  c->SetAnchoredPosition(position);
  UpdateBounds();
}

// Relies on LateUpdate having checked the content.
void ScrollView::RunAutoScroll() {
  RectTransform* c = m_Content.get();
  float t =
      autoScrollState.Duration > 0
          ? std::clamp((Now() - autoScrollState.StartTime) / std::max(autoScrollState.Duration, FLT_MIN),
                       0.0f, 1.0f)
          : 1.0f;
  float e = EaseInOutCubic(0, 1, t);
  // Blends from the current position, not from where the jump began, so each frame covers a share
  // of what is left: at e = 0.5, a remaining 100 becomes 50. At t = 1 the blend is exactly the end
  // position, so the jump finishes by then at the latest.
  Vector2 position = glm::mix(c->anchoredPosition, autoScrollState.EndScrollPosition, e);
  int axis = Axis();
  // Only the motion axis moves, so only it counts toward arriving.
  if (std::abs(position[axis] - autoScrollState.EndScrollPosition[axis]) <= 1) {
    position = autoScrollState.EndScrollPosition;
    autoScrollState.Enable = false;
  }
  SetContentAnchoredPosition(position);
}

// Free motion for one frame, called only with dt above zero and neither a drag nor a jump in
// progress. Past an elastic edge it springs back or snaps; otherwise it slows down by inertia.
void ScrollView::Coast(Vector2 offset, float dt) {
  RectTransform* c = m_Content.get();
  Vector2 current = c->anchoredPosition, position = current;
  int axis = Axis();
  if (m_MovementType == MovementType::Elastic && offset[axis] != 0) {
    if (m_AutoAttach) {
      ScrollTo(INT_MAX, m_AttachSnap.Duration);
    } else {
      float speed = m_Velocity[axis];
      // SmoothDamp updates speed as it goes, and storing it back lets the spring continue smoothly
      // in the next frame.
      position[axis] = engine::SmoothDamp(current[axis], current[axis] + offset[axis], speed, m_Elasticity,
                                          std::numeric_limits<float>::infinity(), dt);
      m_Velocity[axis] = speed;
    }
  } else if (m_Inertia) {
    // The rate is the share of velocity left after one second, so the slowdown does not depend on
    // the frame rate: at 0.135, a velocity of 1000 drops to 135 in a second.
    m_Velocity *= std::pow(m_DecelerationRate, dt);
    // Compares the squared length, so anything slower than about 3.16 units per second stops
    // outright instead of creeping on.
    if (glm::dot(m_Velocity, m_Velocity) < 10) m_Velocity = {0, 0};
    position += m_Velocity * dt;
    if (m_AutoAttach && glm::length(m_Velocity) < m_AttachSnap.VelocityThreshold)
      ScrollTo(INT_MAX, m_AttachSnap.Duration);
  } else {
    m_Velocity = {0, 0};
  }
  // ScrollTo clears the velocity, so a frame that starts a snap writes no position here and leaves
  // the movement to RunAutoScroll.
  if (m_Velocity != Vector2(0, 0)) {
    if (m_MovementType == MovementType::Clamped) position += CalculateOffset(position - current);
    SetContentAnchoredPosition(position);
  }
}

void ScrollView::LateUpdate() {
  RectTransform* c = m_Content.get();
  if (!c) return;
  // Done once after enabling or after a viewport, content or spacing change, so the bounds below
  // come from a finished layout.
  if (!m_HasRebuiltLayout) {
    engine::Canvas::ForceUpdateCanvases();
    m_HasRebuiltLayout = true;
  }
  UpdateScrollbarVisibility();
  UpdateBounds();
  float dt = engine::Time::unscaledDeltaTime();
  Vector2 offset = CalculateOffset({0, 0});
  // A jump takes precedence over coasting. A list at rest inside its bounds calls neither, so a
  // finished snap is not started again every frame.
  if (autoScrollState.Enable) {
    RunAutoScroll();
  } else if (!m_Dragging && dt > 0 && (offset != Vector2(0, 0) || m_Velocity != Vector2(0, 0))) {
    Coast(offset, dt);
  }
  // Derives a velocity from the drag so that the list coasts on after release. The blend smooths
  // uneven frames: at 60 frames per second a new sample weighs about 1/6, and from 0.1 s per frame
  // it replaces the old value. It must run before m_PrevPosition is overwritten below.
  if (m_Dragging && m_Inertia && dt > 0) {
    Vector2 fresh = (c->anchoredPosition - m_PrevPosition) / dt;
    m_Velocity = glm::mix(m_Velocity, fresh, std::min(1.0f, dt * 10));
  }
  if (!m_HasPrev || !(m_ViewBounds == m_PrevViewBounds) || !(m_ContentBounds == m_PrevContentBounds) ||
      c->anchoredPosition != m_PrevPosition) {
    UpdateScrollbars();
    // The first pass after enabling only sets the baseline, so it raises no event.
    if (m_HasPrev) m_OnValueChanged.Invoke(normalizedPosition());
    m_PrevPosition = c->anchoredPosition;
    m_PrevViewBounds = m_ViewBounds;
    m_PrevContentBounds = m_ContentBounds;
    m_HasPrev = true;
    UpdatePosition(false);
    if (m_ScaleCurve) ScaleItems();
  }
}

// Distance from the view's centre is measured as a share of the view's length: in a view of 600,
// an item 300 away is evaluated at 0.5. The centred pivot keeps an item in place while its scale
// changes.
void ScrollView::ScaleItems() {
  RectTransform* view = viewRect();
  float size = GetViewSize();
  if (!view || size <= 0) return;
  int axis = Axis();
  Vector2 centre = view->rect().center();
  for (ItemInfo& item : m_VirtualItems.value) {
    RectTransform* rt = item.transform.get();
    if (!item.active || !rt) continue;
    Vector2 local(view->InverseTransformPoint(rt->TransformPoint({rt->rect().center(), 0})));
    float d = local[axis] - centre[axis];
    float scale = m_ScaleAnimation.Evaluate(std::abs(d) / size);
    rt->SetLocalScale({scale, scale, scale});
  }
}

// --- pointer ----------------------------------------------------------------------------

void ScrollView::OnInitializePotentialDrag(engine::PointerEventData& e) {
  if (e.button != engine::PointerEventData::InputButton::Left) return;
  m_Velocity = {0, 0};
}

void ScrollView::OnBeginDrag(engine::PointerEventData& e) {
  if (e.button != engine::PointerEventData::InputButton::Left || !IsActive() || !m_Content) return;
  UpdateBounds();
  Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                                   e.pressEventCamera.get(), local);
  // OnDrag measures from this pair of start points, so the content follows the total pointer
  // movement and errors do not add up from event to event.
  m_PointerStartLocalCursor = local;
  m_ContentStartPosition = m_Content->anchoredPosition;
  m_Dragging = true;
}

void ScrollView::OnDrag(engine::PointerEventData& e) {
  if (!m_Dragging || e.button != engine::PointerEventData::InputButton::Left || !IsActive() || !m_Content)
    return;
  Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), e.position,
                                                                        e.pressEventCamera.get(), local))
    return;
  UpdateBounds();
  // The pointer's whole movement since the drag began; the offset passed below is worked out for
  // the step from the current position to this one.
  Vector2 position = m_ContentStartPosition + (local - m_PointerStartLocalCursor);
  SetContentAnchoredPosition(engine::DragPosition(position,
                                                  CalculateOffset(position - m_Content->anchoredPosition),
                                                  m_ViewBounds, m_MovementType == MovementType::Elastic));
}

// Leaves the velocity in place, which is what Coast continues with in the next LateUpdate.
void ScrollView::OnEndDrag(engine::PointerEventData& e) {
  if (e.button != engine::PointerEventData::InputButton::Left) return;
  m_Dragging = false;
}

// The wheel moves the content at once, so layout and bounds are brought up to date first.
void ScrollView::OnScroll(engine::PointerEventData& e) {
  if (!IsActive() || !m_Content) return;
  engine::Canvas::ForceUpdateCanvases();
  UpdateBounds();
  const bool horizontal = m_MotionType == MotionType::Horizontal;
  SetContentAnchoredPosition(engine::WheelScrollPosition(
      m_Content->anchoredPosition, e.scrollDelta, m_ScrollSensitivity, m_ContentBounds, m_ViewBounds,
      horizontal, !horizontal, m_MovementType == MovementType::Clamped));
}

// --- shown and hidden, scrollbars, normalised position --------------------------------------

void ScrollView::OnEnable() {
  // Uses a child named "Viewport" when none is assigned, and this object's own rect when there is
  // no such child.
  if (!m_ViewPort) {
    engine::Transform* child = transform().Find("Viewport");
    auto* rt = child ? dynamic_cast<RectTransform*>(child) : nullptr;
    m_ViewPort = rt ? rt : rectTransform();
  }
  if (engine::Slider* bar = m_HorizontalScrollbar.get())
    hScrollbarListener_ =
        bar->onValueChanged.AddListener([this](float v) { SetHorizontalNormalizedPosition(v); });
  if (engine::Slider* bar = m_VerticalScrollbar.get())
    vScrollbarListener_ =
        bar->onValueChanged.AddListener([this](float v) { SetVerticalNormalizedPosition(v); });
}

// The listeners capture this object, so they are removed by the handles kept from OnEnable.
// Clearing m_HasPrev and m_HasRebuiltLayout makes the next LateUpdate take a new baseline.
// m_HasInit stays set, so enabling again keeps the built items.
void ScrollView::OnDisable() {
  if (engine::Slider* bar = m_HorizontalScrollbar.get())
    bar->onValueChanged.RemoveListener(hScrollbarListener_);
  if (engine::Slider* bar = m_VerticalScrollbar.get())
    bar->onValueChanged.RemoveListener(vScrollbarListener_);
  hScrollbarListener_ = vScrollbarListener_ = 0;
  m_HasPrev = false;
  m_Velocity = {0, 0};
  m_Dragging = false;
  m_HasRebuiltLayout = false;
}

// Sets the sliders without notifying; otherwise each update would come back through their
// listeners as a request to scroll and would clear the velocity.
void ScrollView::UpdateScrollbars() {
  if (engine::Slider* bar = m_HorizontalScrollbar.get())
    bar->SetValueWithoutNotify(horizontalNormalizedPosition());
  if (engine::Slider* bar = m_VerticalScrollbar.get())
    bar->SetValueWithoutNotify(verticalNormalizedPosition());
}

void ScrollView::UpdateScrollbarVisibility() {
  auto show = [](engine::Slider* bar, ScrollbarVisibility visibility, bool needed) {
    if (!bar) return;
    // Both auto-hide modes act alike here: the bar shows only while the content exceeds the view,
    // with 0.001 of slack for rounding.
    bool visible = visibility == ScrollbarVisibility::Permanent || needed;
    if (bar->gameObject().activeSelf() != visible) bar->gameObject().SetActive(visible);
  };
  show(m_HorizontalScrollbar.get(), m_HorizontalScrollbarVisibility,
       m_ContentBounds.width > m_ViewBounds.width + 0.001f);
  show(m_VerticalScrollbar.get(), m_VerticalScrollbarVisibility,
       m_ContentBounds.height > m_ViewBounds.height + 0.001f);
}

float ScrollView::horizontalNormalizedPosition() {
  // Refreshes the bounds first, so a caller gets the right value even between frames.
  UpdateBounds();
  return engine::NormalizedPosition(m_ContentBounds, m_ViewBounds, 0);
}

float ScrollView::verticalNormalizedPosition() {
  UpdateBounds();
  return engine::NormalizedPosition(m_ContentBounds, m_ViewBounds, 1);
}

Vector2 ScrollView::normalizedPosition() {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void ScrollView::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

// Writes the position directly because SetContentAnchoredPosition would discard a change across
// the motion axis. Shifts of up to 0.01 are ignored, and the axis velocity is cleared so that the
// list stays where it was put. Items are reassigned when the next LateUpdate notices the move.
void ScrollView::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = m_Content.get();
  if (!c) return;
  UpdateBounds();
  const float shift = engine::ShiftToNormalizedPosition(m_ContentBounds, m_ViewBounds, value, axis);
  if (std::abs(shift) <= 0.01f) return;
  Vector2 p = c->anchoredPosition;
  p[axis] += shift;
  c->SetAnchoredPosition(p);
  m_Velocity[axis] = 0;
  UpdateBounds();
}
