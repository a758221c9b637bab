#pragma once
// The play scene's input panel: a full-screen pointer target that turns presses and drags into
// the player's moves. Click mode: choose a dish on the food slider, scroll the slider, put the
// dish's foods into the cells of the selected box by tapping or dragging across cells. Drag
// mode: grab a food and drag it onto a green target of the same food. Both modes share the box
// lift (choosing a box out of the stack) and the recycle (putting it back).
//
// Split over put_in_mode_drag_panel.cpp (state, pointer dispatch, locks), put_in_click_mode.cpp,
// put_in_drag_mode.cpp and box_lift_recycle.cpp.
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/ray.h"
#include "engine/math/types.h"
#include "engine/sequence/behaviour.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Transform;
class GameObject;
class Camera;
}  // namespace engine

class ObjItems;
class CheckPoint;

class PutInModeDragPanel : public engine::Behaviour,
                           public engine::IPointerDownHandler,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler,
                           public engine::IPointerUpHandler {
 public:
  using Items = std::vector<engine::Ref<ObjItems>>;

  engine::Vector3 curClickPos{0, 0, 0};     // the pointer's world hit at the previous drag step
  engine::Vector3 lastPos{0, 0, 0};         // the pointer's world hit at this drag step
  bool isDragSlider = false;                // this press has scrolled the food slider
  engine::Ref<ObjItems> curSeleteObjItems;  // drag mode: the grabbed food
  bool isPutIn_dragMode = false;            // drag mode: the grabbed food snapped in this press
  engine::Vector3 initPos{0, 0, 0};         // the slider's world position at first run
  // Pointer hits with a world y above this are in the box area, at or below in the slider area.
  float operationDis = -400;
  bool isCanChangeFoodSliderPos = false;         // from the first run on, showing the panel resets the slider
  bool isPlayBoxAni = false;                     // input lock while a box is lifted
  bool dragModeIsPutIn = false;                  // drag mode: this press put a food in
  engine::Ref<engine::GameObject> dragMoveTips;  // drag mode: the grab marker
  engine::Plane panelGround;                     // loose foods drop above where the ray meets it
  int JudgeAnyoneTypePutinIndex = 0;             // loose-drop attempts within one press
  bool isCanPutinAnyone = false;                 // a loose drop is due
  Items list_UpItem;                             // the boxes stacked above the selected box
  bool isReycleBoxTop = false;                   // a recycle is running

  ENGINE_FIELDS(PutInModeDragPanel, operationDis)

  static constexpr const char* kMarkerPath = "Prefabs/Model/Other/Tishi";
  static constexpr const char* kLiftSequence = "StartBoxAni";
  static constexpr const char* kRecycleSequence = "StartReycleBoxAni";

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  void OnPointerDown(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;
  void OnPointerUp(engine::PointerEventData& e) override;

  // True when some food of the list is not yet placed.
  static bool CheckIsHadUnPutInItems(const Items& list);

  // Box lift and recycle.
  // The boxes above the selected one, then the lift sequence (re)started.
  void BoxsSelectAni();
  // The recycle request from the in-level bar, the completion sequence and the level editor:
  // with its saved counter and the interstitial on every second recycle.
  void ReycleBoxAni();
  // Stops a running recycle sequence and starts it anew.
  void ReycleBox();
  // Stops the lift and recycle sequences and their tweens and clears their locks and the box
  // and dish selection, so that an interrupted lift never leaves input locked. The level
  // controller calls it when a level starts, is cleaned and when the player returns home; it ends
  // the level's token (LevelToken), so a recycle waiting for its advertisement does nothing.
  void ResetLocks();

  bool IsLiftRunning() const { return IsSequenceRunning(kLiftSequence); }
  bool IsRecycleRunning() const { return IsSequenceRunning(kRecycleSequence); }

  // The scene's panel while one exists (the level controller's, or the editor's).
  static PutInModeDragPanel* Current();

 private:
  // Shared.
  bool InputLocked() const;
  bool EditorEditing() const;
  static bool InDragMode();
  engine::Vector3 PanelPoint(const engine::Vector2& screenPoint) const;
  bool InBoxArea(const engine::Vector2& screenPoint) const;
  engine::Ray PointerRay(const engine::Vector2& screenPoint);
  // The camera the player looks through, found once and again only when it goes.
  engine::Camera* Eye();
  void ReportPlacement();

  // Click mode.
  void TapInBoxArea(const engine::Vector2& screenPoint);
  void DragAcrossCells(const engine::Vector2& screenPoint);
  void PlaceAtPointer(const engine::Vector2& screenPoint, bool asDrag);
  bool PlaceInCells(ObjItems& food, CheckPoint& cell, bool asDrag);
  void DropLoose(const Items& foods, const engine::Vector3& dropPoint, bool asDrag);
  void TapInSliderArea(const engine::Vector2& screenPoint);
  void ShowHintsForSelectedKind(bool hideWhenDone);
  void ScrollSlider();

  // Tutorial steps.
  void GuideOnDishTap();
  void GuideOnTapPlacement();
  void GuideOnDragPlacement();
  void GuideOnEndDrag();
  void GuideOnSliderScroll();
  void GuideOnSnap();
  void GuideOnBoxSelected();

  // Drag mode.
  void Grab(const engine::Vector2& screenPoint);
  void Follow(const engine::Vector2& screenPoint);
  void SnapTest(const engine::Ray& pointer);
  void Release();
  void ShowMarkerOn(ObjItems& food);
  void HideMarker();

  // Lift and recycle.
  void SelectBoxAt(const engine::Vector2& screenPoint);
  engine::Sequence StartBoxAni();
  engine::Sequence StartReycleBoxAni();
  void ResetLiftLock();

  engine::Ref<engine::Camera> eye_;
  // The named layers the rays look for, read once when the panel is made.
  int defaultLayer_ = 0;
  int dishLayer_ = -1;
  int cellLayer_ = -1;
  inline static engine::Ref<PutInModeDragPanel> current_;
};

// The eye foods (ids 110 to 114) are interchangeable in drag mode.
bool IsEyeFood(int id);
// True for two different ids of the eye range.
bool CheckIsEye(int targetIndex, int foodIndex);
// A drag-mode target takes a food of its own id, and an eye target any eye food.
bool TargetTakesFood(int targetIndex, int foodIndex);

// Where the lift puts a box standing in the stack: out of the stack along its local z, by its own
// depth and a gap, at local height 1.
engine::Vector3 LiftedBoxLocalPosition(const ObjItems& box);

// Drag mode's pointer rules, which play, the level check, the driver and the tutorial share.
// The target that a food snaps onto with the pointer on this ray: the first hit, in query order,
// on "Default" that is a shown, unfilled target taking the food; nullptr for none.
ObjItems* DragTargetOnRay(const engine::Ray& pointer, int foodId);
// The target whose place a carried food previews: the first shown, unfilled one that takes it,
// else the first that takes it at all; nullptr when none does.
const ObjItems* CarryGuideFor(const ObjItems& food);
// Carries the food as it will lie once placed: at the guide target's world size, its picture's
// centre where the pointer's ray meets the height of the guide's picture centre, so that with the
// pointer over the ghost the food is drawn on the ghost. Without a guide the food keeps its size
// and height. False (nothing moves) when the ray does not come down to that height.
bool CarryUnderPointer(ObjItems& food, const ObjItems* guide, const engine::Ray& pointer);
