#pragma once
// Layout groups arrange their active children (those not ignoring layout) inside their
// rectangle minus the padding, and report the size they need to fitters and outer groups.
//   HorizontalLayoutGroup / VerticalLayoutGroup: a row or column with spacing; per axis they
//     may control the children's sizes (minimum, preferred and flexible sizes shared out)
//     and force them to expand into spare room.
//   GridLayoutGroup: cells of a fixed size, filled from a start corner along a start axis,
//     with as many columns as fit, or a fixed number of columns or rows.
// Children are anchored to the group's top left corner; the block is placed by
// childAlignment.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/transient.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class LayoutElement;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  ENGINE_FIELDS(LayoutGroup, padding, childAlignment)

  std::vector<RectTransform*> rectChildren() const;

  // Whether arranging the children now could change anything: the group's settings, its
  // rectangle, which children it arranges, their fields, or (on an axis whose sizes the group
  // controls) the sizes they ask for differ from what the last arrangement left, or that
  // arrangement changed the sizes it had read. The layout pass arranges only then, and tells
  // the group before and after (BeginArranging, EndArranging).
  bool NeedsArranging() const;
  void BeginArranging();
  void EndArranging();

  float minWidth() const override { return Total(0).min; }
  float preferredWidth() const override { return Total(0).preferred; }
  float flexibleWidth() const override { return Total(0).flexible; }
  float minHeight() const override { return Total(1).min; }
  float preferredHeight() const override { return Total(1).preferred; }
  float flexibleHeight() const override { return Total(1).flexible; }

 protected:
  struct Sizes {
    float min = 0, preferred = 0, flexible = 0;
  };
  virtual Sizes Total(int axis) const = 0;
  // Where a block of `requiredSpace` (padding excluded) starts on an axis, from the left or top.
  float GetStartOffset(int axis, float requiredSpace) const;
  float AlignmentOnAxis(int axis) const;
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
  Vector2 size() const;
  // The settings an arrangement depends on, for comparing one arrangement with the next.
  using SettingsKey = std::array<float, 16>;
  virtual SettingsKey Settings() const;
  // The axes on which the group sets its children's sizes from what they ask for.
  virtual bool ControlsSizes(int /*axis*/) const { return false; }

 private:
  struct ChildKey {
    const RectTransform* rect = nullptr;
    Vector2 fields[5];
    float sizes[6] = {};  // min, preferred, flexible per controlled axis
    bool operator==(const ChildKey&) const = default;
  };
  struct ArrangementKey {
    SettingsKey settings{};
    Rect rect;
    std::vector<ChildKey> children;
    bool operator==(const ArrangementKey&) const = default;
  };
  void KeyNow(ArrangementKey& key) const;
  bool KeyIsStill(const ArrangementKey& key) const;
  ChildKey ChildKeyOf(RectTransform& child) const;
  // Calls f for each child the group arranges: active, with a RectTransform, not ignoring layout.
  template <class F>
  void ForEachRectChild(F&& f) const;
  // The active children with a RectTransform and the LayoutElement that may take each out of
  // the group, as of a hierarchy version (whether it does is read on every call).
  struct Candidate {
    RectTransform* rect;
    const LayoutElement* element;
    bool moreElements;
  };
  struct Candidates {
    uint64_t version = ~uint64_t{0};
    std::vector<Candidate> list;
  };
  const std::vector<Candidate>& CandidatesNow() const;
  mutable Transient<Candidates> candidates_;
  // Not copied with the component: a copy arranges on its first pass.
  struct Arrangement {
    bool known = false, settled = false;
    ArrangementKey last, scratch;
  };
  Transient<Arrangement> arrangement_;
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childForceExpandWidth = true;
  bool childForceExpandHeight = true;
  bool childControlWidth = false;
  bool childControlHeight = false;
  ENGINE_FIELDS_WITH_BASE(HorizontalOrVerticalLayoutGroup, LayoutGroup, spacing, childForceExpandWidth,
                          childForceExpandHeight, childControlWidth, childControlHeight)

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  Sizes Total(int axis) const override { return TotalOf(axis, rectChildren()); }
  SettingsKey Settings() const override;
  bool ControlsSizes(int axis) const override { return axis == 0 ? childControlWidth : childControlHeight; }
  Sizes TotalOf(int axis, const std::vector<RectTransform*>& kids) const;
  void SetChildrenAlongAxis(int axis);

 private:
  Sizes ChildSizes(const RectTransform& child, int axis) const;
  bool vertical_;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1); }
};

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  Vector2 cellSize{100, 100};
  Vector2 spacing{0, 0};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;
  ENGINE_FIELDS_WITH_BASE(GridLayoutGroup, LayoutGroup, startCorner, startAxis, cellSize, spacing, constraint,
                          constraintCount)

  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override { Arrange(); }

 protected:
  Sizes Total(int axis) const override;
  SettingsKey Settings() const override;

 private:
  void Arrange();
};

}  // namespace engine
