#pragma once
// The box view: the lid parts under "Top", the clasps under "Buckle" (in groups, one group
// per container), the other parts that show with the lid and the tutorial highlight.
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/math/types.h"

// How a box's lid opens.
enum class BoxTopAniType : int32_t { SlideLid = 0, FlipLid = 1 };

// One clasp: turns between its closed and its open local rotation.
class Buckle : public engine::Component {
 public:
  engine::Vector3 InitAngle{0, 0, 0};  // closed, Euler degrees
  engine::Vector3 OpenAngle{0, 0, 0};  // open
  ENGINE_FIELDS(Buckle, InitAngle, OpenAngle)

  static constexpr float kTurnSeconds = 0.5f;
  // Turns open or closed in 0.5 seconds, linear, from where the clasp stands.
  void PlayOpenAni();
  void PlayCloseAni();
};

class BoxItemAni : public engine::Component {
 public:
  engine::Ref<engine::GameObject> Top;        // the lid group
  engine::Ref<engine::GameObject> Buckle;     // the clasp group, under the first lid part
  engine::Ref<engine::GameObject> Other;      // parts that show and hide with the lid
  engine::Ref<engine::GameObject> GuideTips;  // the two-box tutorial's highlight
  engine::Vector3 TopInitPos{0, 0, 0};
  engine::Vector3 Top_Init_Rotate{0, 180, 0};
  engine::Vector3 Top_Target_Roatate{-180, 180, 0};
  std::vector<engine::Ref<engine::GameObject>> list_Top;
  std::map<int, std::vector<engine::Ref<::Buckle>>> dic_Buckle;  // built when the view first runs
  std::vector<engine::Ref<engine::GameObject>> list_Other;
  BoxTopAniType boxTopAniType = BoxTopAniType::FlipLid;

  ENGINE_FIELDS(BoxItemAni, Top, Buckle, Other, GuideTips, TopInitPos, Top_Init_Rotate, Top_Target_Roatate,
                list_Top, list_Other, boxTopAniType)

  static constexpr float kFlipSeconds = 1.0f;  // a flip lid opens or closes in 1 second
  static constexpr float kSlideStep = 0.5f;    // a sliding lid: lift, slide, settle, 0.5 s each
  static constexpr float kSlideLift = 1.0f;    // how high a sliding lid lifts
  // How long this model's lid takes to open or close.
  float LidSeconds() const {
    return boxTopAniType == BoxTopAniType::SlideLid ? 3 * kSlideStep : kFlipSeconds;
  }

  // First run: the closed lid's place, the tutorial highlight hidden, the clasp groups built.
  void Start() override;

  // Lid parts, the clasps of group `buckleIndex` and the other parts hidden or shown.
  void HideAll(int buckleIndex);
  void ActiveAll(int buckleIndex);
  // The group's clasps shown and turned open; turned closed.
  void PlayBuckleOpenAni(int buckleIndex);
  void PlayBuckleCloseAni(int buckleIndex);
  // Opens the lid: it leaves the box model and stays where it was put.
  void PlayOpenAni();
  // Shows the lid, its clasps and the other parts, then closes the lid from where it stands.
  void PlayCloseAni(int buckleIndex);
  // Stops every motion of the lid parts and the clasps where they are.
  void StopAll();

  // The clasps of a group (empty for a group the model does not have).
  const std::vector<engine::Ref<::Buckle>>& Group(int buckleIndex) const;

 private:
  void BuildGroups();
  void SetShown(int buckleIndex, bool shown);
  void OpenSlide(engine::Transform& part);
  void CloseSlide(engine::Transform& part);
};
