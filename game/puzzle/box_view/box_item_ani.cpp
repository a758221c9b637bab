/*
 * Moves the lid and clasps of a box view with tweens. Start records the closed lid's world
 * position and sorts the clasps into groups, so it has to run before a lid slides or a clasp group
 * is used. Opening hands each lid part to the view's parent at the end, and closing brings it back
 * under Top. Motions are started on the part's transform, so Tweens::Kill on it stops them before
 * a new one begins. Completion callbacks hold Refs and test them, since a part may be gone by
 * then.
 */
#include "game/puzzle/box_view/box_item_ani.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/math/euler.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/puzzle/models/lid_rest.h"
#include "game/puzzle/models/local_turn.h"
#include "game/puzzle/play/ui_game.h"

ENGINE_REGISTER_COMPONENT(Buckle);
ENGINE_REGISTER_COMPONENT(BoxItemAni);

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Tweens;
using engine::Vector3;

void Buckle::PlayOpenAni() {
  TurnLocal(transform(), InitAngle, OpenAngle, kTurnSeconds);
}

void Buckle::PlayCloseAni() {
  TurnLocal(transform(), OpenAngle, InitAngle, kTurnSeconds);
}

namespace {

const std::vector<Ref<Buckle>> kNoGroup;

// Every active clasp in and below `container`, in tree order.
void CollectClasps(Transform& container, std::vector<Buckle*>& out) {
  // An inactive child is skipped with everything below it; a clasp's own children are searched as
  // well.
  for (Transform* child : container.children()) {
    if (!child->gameObject().activeSelf()) continue;
    if (auto* clasp = child->gameObject().GetComponent<Buckle>()) out.push_back(clasp);
    CollectClasps(*child, out);
  }
}

void SetActive(const Ref<GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

// Where a sliding lid rests while open: placed for this box from its own extent and the
// camera's picture. The level controller's rest point moves there, so that it names the place.
LidRestPose PlaceLidRestPoint(const BoxItemAni& view) {
  const LidRestPose rest = LidRestPoint(view, engine::Camera::main());
  UIGame* game = UIGame::Current();
  if (game && game->boxTopPoint) game->boxTopPoint->SetPosition(rest.position);
  return rest;
}

// Turns a lid part's world rotation from where it stands to `end` in `seconds`, linear, the
// short way; the tween's target is the transform, so Tweens::Kill(part) stops it.
void TurnWorld(Transform& part, const engine::Quaternion& end, float seconds) {
  // The start is captured once; reading the current rotation on each tick would compound the
  // blend.
  const engine::Quaternion from = part.rotation();
  Ref<Transform> target(&part);
  Tweens::Float(0, 1, seconds,
                [target, from, end](float p) {
                  if (target) target->SetRotation(glm::slerp(from, end, p));
                })
      .SetEase(engine::Ease::Linear)
      .SetTarget(part);
}

}  // namespace

void BoxItemAni::Start() {
  // A world position, taken from the first lid part while the lid is still closed. Both slide
  // motions measure from it.
  if (!list_Top.empty() && list_Top.front()) TopInitPos = list_Top.front()->transform().position();
  SetActive(GuideTips, false);
  BuildGroups();
}

void BoxItemAni::BuildGroups() {
  dic_Buckle.clear();
  if (!Buckle) return;
  int group = 0;
  // A direct clasp joins the current number without advancing it; a container advances it, even
  // when empty. Clasps A and B, then containers C and D, give group 0 = A, B and C's clasps, group
  // 1 = D's clasps. Clasps in containers are hidden here, and CollectClasps skips hidden ones, so
  // a second run would lose them.
  for (Transform* child : Buckle->transform().children()) {
    // The leading :: is needed because the member Buckle hides the class of that name.
    if (auto* clasp = child->gameObject().GetComponent<::Buckle>()) {
      dic_Buckle[group].push_back(clasp);
      continue;
    }
    std::vector<::Buckle*> clasps;
    CollectClasps(*child, clasps);
    for (::Buckle* clasp : clasps) {
      clasp->gameObject().SetActive(false);
      dic_Buckle[group].push_back(clasp);
    }
    ++group;
  }
}

const std::vector<Ref<Buckle>>& BoxItemAni::Group(int buckleIndex) const {
  auto group = dic_Buckle.find(buckleIndex);
  // Returning a shared empty list lets callers loop without a test, and find() adds no entry for
  // an unknown index.
  return group == dic_Buckle.end() ? kNoGroup : group->second;
}

void BoxItemAni::SetShown(int buckleIndex, bool shown) {
  for (auto& part : list_Top) SetActive(part, shown);
  for (auto& clasp : Group(buckleIndex))
    if (clasp) clasp->gameObject().SetActive(shown);
  for (auto& part : list_Other) SetActive(part, shown);
}

void BoxItemAni::HideAll(int buckleIndex) {
  SetShown(buckleIndex, false);
}

void BoxItemAni::ActiveAll(int buckleIndex) {
  SetShown(buckleIndex, true);
}

void BoxItemAni::PlayBuckleOpenAni(int buckleIndex) {
  for (auto& clasp : Group(buckleIndex)) {
    if (!clasp) continue;
    // BuildGroups hid the clasps in containers, so they must be shown before they turn.
    clasp->gameObject().SetActive(true);
    clasp->PlayOpenAni();
  }
}

void BoxItemAni::PlayBuckleCloseAni(int buckleIndex) {
  for (auto& clasp : Group(buckleIndex))
    if (clasp) clasp->PlayCloseAni();
}

void BoxItemAni::PlayOpenAni() {
  Transform* top = Top ? &Top->transform() : nullptr;
  Transform* home = transform().parent();
  for (auto& ref : list_Top) {
    if (!ref) continue;
    Transform& part = ref->transform();
    // Ends a closing motion still under way, which would otherwise pull the part against this one.
    Tweens::Kill(part);
    // The flip's angles are local, so the part goes under Top before it turns.
    if (top) part.SetParent(top, true);
    if (boxTopAniType == BoxTopAniType::FlipLid) {
      Ref<Transform> self(&part), parent(home);
      // The lid leaves the box model only after the turn, because a new parent halfway would
      // change what the local angles mean.
      TurnLocal(part, Top_Init_Rotate, Top_Target_Roatate, kFlipSeconds).OnComplete([self, parent] {
        if (self) self->SetParent(parent.get(), true);
      });
    } else {
      OpenSlide(part);
    }
  }
}

void BoxItemAni::OpenSlide(Transform& part) {
  const LidRestPose rest = PlaceLidRestPoint(*this);
  Ref<Transform> self(&part), parent(transform().parent());
  // Each leg starts when the one before completes. Closed at (0, 1, 0) with rest at (3, 0, -2),
  // the lid passes (0, 2, 0) and (3, 2, 0) and ends at (3, 0, -2).
  Tweens::DOMove(part, TopInitPos + Vector3(0, kSlideLift, 0), kSlideStep)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, parent, rest] {
        if (!self) return;
        Tweens::DOMoveX(*self, rest.position.x, kSlideStep)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, parent, rest] {
              if (!self) return;
              // A lid that stands up to rest turns while it settles.
              TurnWorld(*self, rest.rotation, kSlideStep);
              Tweens::DOMove(*self, rest.position, kSlideStep)
                  .SetEase(engine::Ease::Linear)
                  .OnComplete([self, parent] {
                    if (self) self->SetParent(parent.get(), true);
                  });
            });
      });
}

void BoxItemAni::PlayCloseAni(int buckleIndex) {
  // The parts are shown before they move, as HideAll may have hidden them while the box was open.
  ActiveAll(buckleIndex);
  Ref<Transform> top(Top ? &Top->transform() : nullptr);
  for (auto& ref : list_Top) {
    if (!ref) continue;
    Transform& part = ref->transform();
    Tweens::Kill(part);
    part.SetParent(&transform(), true);
    if (boxTopAniType == BoxTopAniType::FlipLid) {
      Ref<Transform> self(&part);
      TurnLocal(part, Top_Target_Roatate, Top_Init_Rotate, kFlipSeconds).OnComplete([self, top] {
        if (self && top) self->SetParent(top.get(), true);
      });
    } else {
      CloseSlide(part);
    }
  }
}

void BoxItemAni::CloseSlide(Transform& part) {
  // Copied so that the callbacks need not reach back into the view.
  const Vector3 closed = TopInitPos;
  Ref<Transform> self(&part), top(Top ? &Top->transform() : nullptr);
  // A lid that stood up to rest lies down again while it lifts.
  if (top) TurnWorld(part, top->rotation() * engine::EulerToQuaternion(Top_Init_Rotate), kSlideStep);
  // From rest at (3, 0, -2) to closed at (0, 1, 0), the lid passes (3, 2, -2) and (0, 2, -2). The
  // last leg sets all three axes, so it also makes up the difference in z.
  Tweens::DOMoveY(part, closed.y + kSlideLift, kSlideStep)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self, top, closed] {
        if (!self) return;
        Tweens::DOMoveX(*self, closed.x, kSlideStep)
            .SetEase(engine::Ease::Linear)
            .OnComplete([self, top, closed] {
              if (!self) return;
              Tweens::DOMove(*self, closed, kSlideStep).SetEase(engine::Ease::Linear).OnComplete([self, top] {
                if (self && top) self->SetParent(top.get(), true);
              });
            });
      });
}

void BoxItemAni::StopAll() {
  for (auto& part : list_Top)
    if (part) Tweens::Kill(part->transform());
  // Covers all groups, since nothing records which one is turning.
  for (auto& [group, clasps] : dic_Buckle)
    for (auto& clasp : clasps)
      if (clasp) Tweens::Kill(clasp->transform());
}
