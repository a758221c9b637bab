#pragma once
// A scroll area for long lists that makes only as many item objects as fit in the view plus
// one line and re-uses them while the list scrolls: each item object moves to the entry it
// now shows, and m_OnItemRender tells the owner which entry to draw into it. Besides
// dragging, inertia and an elastic edge it offers an endless (looping) list, snapping to
// the nearest entry when the list comes to rest, an animated jump to an entry, and a scale
// curve that shrinks items away from the view's centre.
//
// The content is anchored at the viewport's top left; items are anchored at the content's
// top left with their centre as pivot. Scrollbars are sliders (0..1 of the scroll range).
#include <climits>
#include <map>
#include <queue>
#include <vector>

#include "engine/sequence/sequence.h"
#include "engine/ui/animation_curve.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/transient.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/ui_event.h"

class ScrollView : public engine::UIBehaviour,
                   public engine::ICanvasElement,
                   public engine::IInitializePotentialDragHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler,
                   public engine::IScrollHandler {
 public:
  enum class MotionType { Horizontal = 0, Vertical = 1 };
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };
  enum class ScrollbarVisibility { Permanent = 0, AutoHide = 1, AutoHideAndExpandViewport = 2 };

  struct AttachSnap {
    float VelocityThreshold = 0.3f;
    float Duration = 0.5f;
    ENGINE_FIELDS(AttachSnap, VelocityThreshold, Duration)
  };
  struct AutoScrollState {
    bool Enable = false;
    float Duration = 0;
    float StartTime = 0;
    engine::Vector2 EndScrollPosition{0, 0};
  };
  struct ItemInfo {
    engine::Ref<engine::RectTransform> transform;
    int virtualIndex = INT_MAX;  // place in the endless sequence
    int actualIndex = INT_MAX;   // entry shown, 0 .. count - 1
    bool active = false;
    bool renderable = false;
    explicit ItemInfo(engine::RectTransform* rt);
    void UpdateIndex(int virIdx, int len);
  };

  engine::Ref<engine::RectTransform> m_ViewPort;
  engine::Ref<engine::RectTransform> m_Content;
  engine::Ref<engine::RectTransform> m_Prefab;
  unsigned m_NumItems = 0;
  MotionType m_MotionType = MotionType::Vertical;
  MovementType m_MovementType = MovementType::Elastic;
  float m_Elasticity = 0.1f;
  bool m_Inertia = true;
  float m_DecelerationRate = 0.135f;
  float m_ScrollSensitivity = 1;
  engine::RectOffset m_Margin;
  unsigned m_FixedCount = 1;
  engine::Vector2 m_ItemSize{0, 0};
  engine::Vector2 m_Space{0, 0};
  bool m_Loop = false;
  bool m_AutoAttach = false;
  AttachSnap m_AttachSnap;
  bool m_ScaleCurve = false;
  engine::AnimationCurve m_ScaleAnimation{{0, 1, 0, 0}, {1, 0.5f, 0, 0}};
  engine::Ref<engine::Slider> m_HorizontalScrollbar;
  engine::Ref<engine::Slider> m_VerticalScrollbar;
  ScrollbarVisibility m_HorizontalScrollbarVisibility = ScrollbarVisibility::Permanent;
  ScrollbarVisibility m_VerticalScrollbarVisibility = ScrollbarVisibility::Permanent;
  float m_HorizontalScrollbarSpacing = 0;
  float m_VerticalScrollbarSpacing = 0;
  ENGINE_FIELDS(ScrollView, m_ViewPort, m_Content, m_Prefab, m_NumItems, m_MotionType, m_MovementType,
                m_Elasticity, m_Inertia, m_DecelerationRate, m_ScrollSensitivity, m_Margin, m_FixedCount,
                m_ItemSize, m_Space, m_Loop, m_AutoAttach, m_AttachSnap, m_ScaleCurve, m_ScaleAnimation,
                m_HorizontalScrollbar, m_VerticalScrollbar, m_HorizontalScrollbarVisibility,
                m_VerticalScrollbarVisibility, m_HorizontalScrollbarSpacing, m_VerticalScrollbarSpacing)

  engine::UIEvent<engine::Vector2> m_OnValueChanged;
  engine::UIEvent<int, engine::RectTransform*> m_OnItemRender;

  void SetPrefab(engine::RectTransform* rt);
  void SetNumItems(unsigned num);
  void SetLoop(bool isLoop);
  // Both mark the layout for rebuilding.
  void SetViewport(engine::RectTransform* rt) {
    m_ViewPort = rt;
    m_HasRebuiltLayout = false;
  }
  void SetContent(engine::RectTransform* rt) {
    m_Content = rt;
    m_HasRebuiltLayout = false;
  }
  void SetHorizontalScrollbarSpacing(float spacing) {
    m_HorizontalScrollbarSpacing = spacing;
    m_HasRebuiltLayout = false;
  }
  void SetVerticalScrollbarSpacing(float spacing) {
    m_VerticalScrollbarSpacing = spacing;
    m_HasRebuiltLayout = false;
  }

  void ResetList();
  void RefreshList() { UpdatePosition(true); }
  void ScrollTo(int index, float duration);
  void BackTop() { ScrollTo(0, 0); }
  void StopMovement() { m_Velocity = {0, 0}; }

  int GetLoopIndex(float offset) const;
  int GetClosestLoopIndex(int index) const;
  static int GetLoopPosition(int index, int length);
  engine::Vector2 CalculateClosestPosition(int target) const;
  float GetViewSize() const;
  float GetCellSize(int axis = -1) const;
  static float EaseInOutCubic(float start, float end, float value);

  engine::Vector2 normalizedPosition();
  void SetNormalizedPosition(engine::Vector2 value);
  float horizontalNormalizedPosition();
  float verticalNormalizedPosition();
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

  // What the list shows: the item objects, the entry range [m_StartIdx, m_EndIdx), the
  // first visible line, and whether it has been built.
  const std::vector<ItemInfo>& virtualItems() const { return m_VirtualItems.value; }
  int startIndex() const { return m_StartIdx; }
  int endIndex() const { return m_EndIdx; }
  int currentLine() const { return m_CurLine; }
  int maxInit() const { return m_MaxInit; }
  bool hasInit() const { return m_HasInit.value; }
  engine::Vector2 velocity() const { return m_Velocity; }
  bool dragging() const { return m_Dragging; }
  const AutoScrollState& autoScroll() const { return autoScrollState; }

  void LayoutComplete() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnScroll(engine::PointerEventData& e) override;

 private:
  engine::Sequence RebuildList();
  bool CanBuild() const;
  int Axis() const { return m_MotionType == MotionType::Horizontal ? 0 : 1; }
  int PerLine() const { return static_cast<int>(std::max(1u, m_FixedCount)); }
  engine::RectTransform* viewRect() const;
  void CreateItem();
  void SizeContent();
  void UpdatePosition(bool forceRender);
  engine::Vector2 ItemCentre(int line, int k) const;
  void UpdateBounds();
  engine::Vector2 CalculateOffset(engine::Vector2 delta) const;
  void SetContentAnchoredPosition(engine::Vector2 position);
  void SetNormalizedPosition(float value, int axis);
  void UpdateScrollbars();
  void UpdateScrollbarVisibility();
  void ScaleItems();
  void RunAutoScroll();
  void Coast(engine::Vector2 offset, float dt);

  engine::Vector2 m_PointerStartLocalCursor{0, 0};
  engine::Vector2 m_ContentStartPosition{0, 0};
  engine::Rect m_ContentBounds, m_ViewBounds;
  engine::Vector2 m_Velocity{0, 0};
  bool m_Dragging = false;
  engine::Vector2 m_PrevPosition{0, 0};
  engine::Rect m_PrevContentBounds, m_PrevViewBounds;
  bool m_HasPrev = false;
  bool m_HasRebuiltLayout = false;
  // A copy of a built list builds its own items.
  engine::Transient<bool> m_HasInit;
  int m_TotalLine = 0;
  int m_MaxInit = 0;
  int m_StartIdx = 0;
  int m_EndIdx = 0;
  int m_CurLine = 0;
  engine::Transient<std::vector<ItemInfo>> m_VirtualItems;
  AutoScrollState autoScrollState;
  std::map<int, ItemInfo*> tmpContains;
  std::queue<ItemInfo*> tmpPool;
  int hScrollbarListener_ = 0, vScrollbarListener_ = 0;
};
