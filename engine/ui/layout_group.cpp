/*
 * Places the children of rows, columns and grids, and keeps a key of each arrangement so that an
 * unchanged group can be skipped. Children come from a candidate list rebuilt when the hierarchy
 * version moves, and the ignore flag is read again on each walk over it. Size requests and
 * placement both go through that walk, so a group reports room for the same children it arranges.
 * An arrangement needs BeginArranging, the horizontal step, the vertical step and EndArranging in
 * that order, because the end compares its key with the one taken at the beginning.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/ui_roles.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(HorizontalLayoutGroup);
ENGINE_REGISTER_COMPONENT(VerticalLayoutGroup);
ENGINE_REGISTER_COMPONENT(GridLayoutGroup);

namespace {

float PaddingOn(const RectOffset& p, int axis) {
  return axis == 0 ? p.horizontal() : p.vertical();
}
float PaddingStart(const RectOffset& p, int axis) {
  return axis == 0 ? p.left : p.top;
}

}  // namespace

// Returns the cached list while the hierarchy version stands still. The returned reference and the
// raw pointers in it hold only until the next rebuild, so callers walk it at once and don't keep
// it.
const std::vector<LayoutGroup::Candidate>& LayoutGroup::CandidatesNow() const {
  Candidates& c = candidates_.value;
  if (c.version == HierarchyVersion::current()) return c.list;
  c.list.clear();
  for (auto& child : gameObject().childObjects()) {
    if (!child->activeInHierarchy()) continue;
    auto* rt = dynamic_cast<RectTransform*>(&child->transform());
    if (!rt) continue;
    Candidate& candidate = c.list.emplace_back(Candidate{rt, nullptr, false});
    // The first LayoutElement is remembered, and a second one only sets moreElements, since
    // choosing between several is left to LayoutUtility. The static_cast relies on the role bit
    // being set on LayoutElement components alone.
    for (auto& component : child->components()) {
      if (!(UIRolesOf(*component) & kRoleLayoutElementOverride)) continue;
      if (candidate.element)
        candidate.moreElements = true;
      else
        candidate.element = static_cast<const LayoutElement*>(component.get());
    }
  }
  c.version = HierarchyVersion::current();
  return c.list;
}

template <class F>
void LayoutGroup::ForEachRectChild(F&& f) const {
  for (const Candidate& c : CandidatesNow()) {
    // enabled and ignoreLayout are read live, so switching them takes effect without a new
    // hierarchy version. A child with no LayoutElement is never ignored.
    const bool ignored = c.moreElements ? LayoutUtility::IgnoresLayout(*c.rect)
                                        : c.element && c.element->enabled() && c.element->ignoreLayout;
    if (!ignored) f(*c.rect);
  }
}

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  ForEachRectChild([&](RectTransform& child) { out.push_back(&child); });
  return out;
}

// Takes slots 0 to 4; the derived classes continue from slot 5. Unused slots stay 0 and compare
// equal. A new setting that affects placement needs a slot here, or changing it would not trigger
// an arrangement.
LayoutGroup::SettingsKey LayoutGroup::Settings() const {
  SettingsKey key{};
  key[0] = static_cast<float>(padding.left);
  key[1] = static_cast<float>(padding.right);
  key[2] = static_cast<float>(padding.top);
  key[3] = static_cast<float>(padding.bottom);
  key[4] = static_cast<float>(childAlignment);
  return key;
}

LayoutGroup::SettingsKey HorizontalOrVerticalLayoutGroup::Settings() const {
  SettingsKey key = LayoutGroup::Settings();
  key[5] = spacing;
  key[6] = childForceExpandWidth;
  key[7] = childForceExpandHeight;
  key[8] = childControlWidth;
  key[9] = childControlHeight;
  return key;
}

LayoutGroup::SettingsKey GridLayoutGroup::Settings() const {
  SettingsKey key = LayoutGroup::Settings();
  key[5] = static_cast<float>(startCorner);
  key[6] = static_cast<float>(startAxis);
  key[7] = cellSize.x;
  key[8] = cellSize.y;
  key[9] = spacing.x;
  key[10] = spacing.y;
  key[11] = static_cast<float>(constraint);
  key[12] = static_cast<float>(constraintCount);
  return key;
}

// Records the child's fields, so moving or resizing a child from outside makes the group arrange
// again. On an axis the group doesn't control, the requested sizes stay 0 and a change in them
// goes unnoticed, as they have no part in the result.
LayoutGroup::ChildKey LayoutGroup::ChildKeyOf(RectTransform& child) const {
  ChildKey c;
  c.rect = &child;
  c.fields[0] = child.anchorMin;
  c.fields[1] = child.anchorMax;
  c.fields[2] = child.pivot;
  c.fields[3] = child.anchoredPosition;
  c.fields[4] = child.sizeDelta;
  for (int axis = 0; axis < 2; ++axis) {
    if (!ControlsSizes(axis)) continue;
    c.sizes[axis * 3] = LayoutUtility::GetMinSize(child, axis);
    c.sizes[axis * 3 + 1] = LayoutUtility::GetPreferredSize(child, axis);
    c.sizes[axis * 3 + 2] = LayoutUtility::GetFlexibleSize(child, axis);
  }
  return c;
}

void LayoutGroup::KeyNow(ArrangementKey& key) const {
  key.settings = Settings();
  RectTransform* own = rectTransform();
  key.rect = own ? own->rect() : Rect{};
  // clear keeps the vector's capacity, so keys taken on later passes reuse the storage.
  key.children.clear();
  ForEachRectChild([&](RectTransform& child) { key.children.push_back(ChildKeyOf(child)); });
}

// The same comparison as KeyNow(now) == key, without building the key.
bool LayoutGroup::KeyIsStill(const ArrangementKey& key) const {
  if (!(Settings() == key.settings)) return false;
  RectTransform* own = rectTransform();
  if (!((own ? own->rect() : Rect{}) == key.rect)) return false;
  size_t n = 0;
  bool same = true;
  // The walk can't stop early, but after the first difference the short circuit skips building
  // further child keys. n still counts on, and the final size check catches children that were
  // removed from the end.
  ForEachRectChild([&](RectTransform& child) {
    same = same && n < key.children.size() && ChildKeyOf(child) == key.children[n];
    ++n;
  });
  return same && n == key.children.size();
}

// The cheap flags come first: a group never arranged, or one whose last arrangement disturbed its
// own inputs, needs no key comparison.
bool LayoutGroup::NeedsArranging() const {
  const Arrangement& a = arrangement_.value;
  return !a.known || !a.settled || !KeyIsStill(a.last);
}

void LayoutGroup::BeginArranging() {
  KeyNow(arrangement_->scratch);
}

// The kept key is taken after the children were placed. Placing them writes the very fields the
// key holds, so a key from before would differ on the next pass and the group would never rest.
void LayoutGroup::EndArranging() {
  Arrangement& a = arrangement_.value;
  KeyNow(a.last);
  // Settled when the arrangement left the sizes it read as they were; otherwise the next
  // pass arranges again with the new ones, as a pass over everything would.
  a.settled = a.last.children.size() == a.scratch.children.size();
  for (size_t i = 0; a.settled && i < a.last.children.size(); ++i)
    a.settled = std::equal(std::begin(a.last.children[i].sizes), std::end(a.last.children[i].sizes),
                           std::begin(a.scratch.children[i].sizes));
  a.known = true;
}

Vector2 LayoutGroup::size() const {
  RectTransform* rt = rectTransform();
  return rt ? rt->rect().size() : Vector2(0);
}

// Reads the anchor as a cell of a 3 by 3 table, giving 0, 0.5 or 1. Value 5 is column 2, row 1:
// 1.0 horizontally and 0.5 vertically. The integer division is intended.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// With a size of 200, padding of 10 on both sides and a block of 100, the surplus is 80; centred,
// the block starts at 10 + 40 = 50. A block that is too large gives a negative surplus and, unless
// aligned to the start, begins before the padding edge.
float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
  float surplus = size()[axis] - (requiredSpace + PaddingOn(padding, axis));
  return PaddingStart(padding, axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
  SetChildAlongAxis(child, axis, pos, child.rect().size()[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                      size);
}

// A child whose size isn't controlled counts with its current size as both minimum and preferred,
// so it can't be squeezed. Forced expansion raises the flexible share to at least 1 but keeps a
// larger one.
LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  Sizes s;
  if (control) {
    s.min = LayoutUtility::GetMinSize(child, axis);
    s.preferred = LayoutUtility::GetPreferredSize(child, axis);
    s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
  } else {
    s.min = s.preferred = child.rect().size()[axis];
  }
  if (expand) s.flexible = std::max(s.flexible, 1.0f);
  return s;
}

LayoutGroup::Sizes HorizontalOrVerticalLayoutGroup::TotalOf(int axis,
                                                            const std::vector<RectTransform*>& kids) const {
  // True on the axis the children are lined up on: vertical for a column, horizontal for a row.
  // Sizes add up there, while across it the largest child decides.
  bool along = (axis == 1) == vertical_;
  Sizes total;
  for (RectTransform* child : kids) {
    Sizes s = ChildSizes(*child, axis);
    if (along) {
      total.min += s.min;
      total.preferred += s.preferred;
      total.flexible += s.flexible;
    } else {
      total.min = std::max(total.min, s.min);
      total.preferred = std::max(total.preferred, s.preferred);
      total.flexible = std::max(total.flexible, s.flexible);
    }
  }
  // Spacing lies between children only. The empty check matters because size() - 1 is unsigned and
  // would wrap to a huge number.
  if (along && !kids.empty()) {
    total.min += spacing * (kids.size() - 1);
    total.preferred += spacing * (kids.size() - 1);
  }
  float pad = PaddingOn(padding, axis);
  total.min += pad;
  total.preferred = std::max(total.preferred + pad, total.min);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  float available = size()[axis];
  bool control = axis == 0 ? childControlWidth : childControlHeight;
  float alignment = AlignmentOnAxis(axis);
  bool along = (axis == 1) == vertical_;
  auto kids = rectChildren();
  if (!along) {
    float inner = available - PaddingOn(padding, axis);
    for (RectTransform* child : kids) {
      Sizes s = ChildSizes(*child, axis);
      if (control) {
        float space = std::clamp(inner, s.min, s.flexible > 0 ? available : s.preferred);
        SetChildAlongAxis(*child, axis, GetStartOffset(axis, space), space);
      } else {
        // A child that keeps its own size is only moved within the padded space, by the share of
        // the leftover that the alignment gives.
        float offset = (inner - child->rect().size()[axis]) * alignment;
        SetChildAlongAxis(*child, axis, PaddingStart(padding, axis) + offset);
      }
    }
    return;
  }
  Sizes total = TotalOf(axis, kids);
  float pos = PaddingStart(padding, axis);
  float flexibleShare = 0;
  float surplus = available - total.preferred;
  // Spare room either shifts the whole block or is shared out, not both. GetStartOffset adds the
  // padding itself, so it is taken off the total first. With 300 available and children preferring
  // 50 and 100 with flexible 1 and 3, the share is 150 / 4 = 37.5, giving 87.5 and 212.5.
  if (surplus > 0) {
    if (total.flexible == 0)
      pos = GetStartOffset(axis, total.preferred - PaddingOn(padding, axis));
    else
      flexibleShare = surplus / total.flexible;
  }
  // How far each child grows from minimum to preferred: totals of 100 and 200 with 150 available
  // give 0.5. Below the minimum it stays 0 and the children overflow. The check avoids dividing by
  // zero when the totals are equal.
  float lerp = 0;
  if (total.min != total.preferred)
    lerp = std::clamp((available - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (RectTransform* child : kids) {
    Sizes s = ChildSizes(*child, axis);
    float childSize = s.min + (s.preferred - s.min) * lerp + s.flexible * flexibleShare;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      // childSize is the slot here, not the child's size: a child of 100 in a slot of 120 moves by
      // 10 when centred. The position then advances by the slot, so later children line up
      // regardless.
      float offset = (childSize - child->rect().size()[axis]) * alignment;
      SetChildAlongAxis(*child, axis, pos + offset);
    }
    pos += childSize + spacing;
  }
}

LayoutGroup::Sizes GridLayoutGroup::Total(int axis) const {
  int n = static_cast<int>(rectChildren().size());
  Sizes s;
  if (axis == 0) {
    // A flexible grid can shrink to one column but prefers a roughly square block: 10 children ask
    // for 4 columns.
    int minColumns = 1, preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    if (constraint == Constraint::FixedColumnCount)
      minColumns = preferredColumns = std::max(1, constraintCount);
    // Rounds up, so 7 children in 3 rows need 3 columns. The small subtraction keeps a quotient
    // that lands just above a whole number from adding a column.
    if (constraint == Constraint::FixedRowCount)
      minColumns = preferredColumns =
          static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
    s.min = padding.horizontal() + (cellSize.x + spacing.x) * minColumns - spacing.x;
    s.preferred = padding.horizontal() + (cellSize.x + spacing.x) * preferredColumns - spacing.x;
    return s;
  }
  int rows = 0;
  if (constraint == Constraint::FixedColumnCount) {
    rows = static_cast<int>(std::ceil(n / static_cast<float>(std::max(1, constraintCount)) - 0.001f));
  } else if (constraint == Constraint::FixedRowCount) {
    rows = std::max(1, constraintCount);
  } else {
    // The row count follows from the current width, so the height asked for changes once the width
    // is set. A width of 320 with cells of 100 and gaps of 10 fits 3 columns, and 7 children then
    // need 3 rows.
    float width = size().x;
    int columns =
        std::max(1, static_cast<int>(std::floor((width - padding.horizontal() + spacing.x + 0.001f) /
                                                (cellSize.x + spacing.x))));
    rows = static_cast<int>(std::ceil(n / static_cast<float>(columns)));
  }
  s.min = s.preferred = padding.vertical() + (cellSize.y + spacing.y) * rows - spacing.y;
  return s;
}

// Sets both axes in the vertical step, since the grid's horizontal step is empty.
void GridLayoutGroup::Arrange() {
  auto kids = rectChildren();
  int n = static_cast<int>(kids.size());
  if (n == 0) return;
  Vector2 area = size();
  int cellsX = 1, cellsY = 1;
  // n cells need only n - 1 gaps, so one gap is added to the space before dividing. The small
  // constant keeps an exact fit from being rounded down, and a cell plus gap of zero or less
  // yields 1 instead of a division.
  auto fit = [](float space, float pad, float cell, float gap) {
    return cell + gap <= 0
               ? 1
               : std::max(1, static_cast<int>(std::floor((space - pad + gap + 0.001f) / (cell + gap))));
  };
  if (constraint == Constraint::FixedColumnCount) {
    cellsX = std::max(1, constraintCount);
    cellsY = (n + cellsX - 1) / cellsX;
  } else if (constraint == Constraint::FixedRowCount) {
    cellsY = std::max(1, constraintCount);
    cellsX = (n + cellsY - 1) / cellsY;
  } else {
    cellsX = fit(area.x, padding.horizontal(), cellSize.x, spacing.x);
    cellsY = fit(area.y, padding.vertical(), cellSize.y, spacing.y);
  }
  // The corner's number holds two flags: odd values start at the right, and values from 2 up start
  // at the bottom.
  int cornerX = static_cast<int>(startCorner) % 2;
  int cornerY = static_cast<int>(startCorner) / 2;
  int perMain, actualX, actualY;
  // perMain is where the filling wraps; actualX and actualY size the block for alignment. Two
  // children with room for five columns are aligned as a block of two. Rows or columns beyond what
  // fits don't enlarge the block and run out on the side away from the start corner.
  if (startAxis == Axis::Horizontal) {
    perMain = cellsX;
    actualX = std::clamp(cellsX, 1, n);
    actualY = std::clamp(cellsY, 1, (n + perMain - 1) / perMain);
  } else {
    perMain = cellsY;
    actualY = std::clamp(cellsY, 1, n);
    actualX = std::clamp(cellsX, 1, (n + perMain - 1) / perMain);
  }
  Vector2 required(actualX * cellSize.x + (actualX - 1) * spacing.x,
                   actualY * cellSize.y + (actualY - 1) * spacing.y);
  Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  for (int i = 0; i < n; ++i) {
    int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
    int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
    // Counts from the far edge of the block: with 3 columns, child 3 has x = 0 and y = 1, and a
    // right corner turns x into 2.
    if (cornerX == 1) x = actualX - 1 - x;
    if (cornerY == 1) y = actualY - 1 - y;
    SetChildAlongAxis(*kids[i], 0, start.x + (cellSize.x + spacing.x) * x, cellSize.x);
    SetChildAlongAxis(*kids[i], 1, start.y + (cellSize.y + spacing.y) * y, cellSize.y);
  }
}

}  // namespace engine
