/*
 * Prepares and resets one level object. Awake fills in component references that are not already
 * set, ResetInit poses the object from its record, builds its slot grid once and activates it, and
 * InitData returns it to the state of not being put in. Both resets share ApplyRecordPose, so the
 * record in data decides where the object goes back to.
 */
#include "game/puzzle/play/obj_items.h"

#include "engine/assets/component_registry.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/text.h"
#include "engine/math/euler.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/data_mgr.h"
#include "game/puzzle/box_view/box_change_color.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/play/check_point.h"
#include "game/puzzle/play/check_point_manager.h"

ENGINE_REGISTER_COMPONENT(ObjItems);

// Prefers the drawn bounds, then the collider's, because the transform's position need not be the
// middle of the model.
engine::Vector3 ObjItems::PictureCentre() const {
  if (meshRenderer) return meshRenderer->bounds().center;
  if (collider) return collider->bounds().center;
  return transform().position();
}

void ObjItems::ApplyRecordPose() {
  transform().SetLocalScale(data.scale);
  transform().SetLocalPosition(data.locpos);
  transform().SetRotation(engine::EulerToQuaternion(data.anglepos));
}

void ObjItems::ResetInit(int isSelectEditor) {
  const char* layer = kind() == itemType::dish ? "Dish" : "Default";
  // The max turns a negative lookup result into layer 0.
  gameObject().SetLayer(std::max(0, engine::LayerMask::NameToLayer(layer)));
  ApplyRecordPose();
  // The flag keeps the grid from being grouped again on later resets: a second pass would find the
  // numbers set and leave the pair and group maps empty.
  if (!isInitPointData && checkPointManager) {
    isInitPointData = true;
    checkPointManager->InitPointData();
  }
  // In play each such target turns green; in the level editor only when isSelectEditor is 1.
  if (kind() == itemType::dragModeTips && (!DataMgr::isEditorLevel || isSelectEditor == 1)) MakeGreenTarget();
  if (putInParent) putInParent->SetActive(true);
  gameObject().SetActive(true);
}

// The target glows green: its renderer shows the hint material in every slot, pulsing.
void ObjItems::MakeGreenTarget() {
  if (!meshRenderer) return;
  auto green = engine::Resources::Load<engine::Material>(kGreenTipsMaterial);
  for (auto& slot : meshRenderer->materials) slot = green;
  if (meshRenderer->materials.empty()) meshRenderer->materials.push_back(green);
  engine::GameObject& owner = meshRenderer->gameObject();
  auto* animator = owner.GetComponent<engine::Animator>();
  // An existing animator is reused, so repeated resets do not pile up components.
  if (!animator) animator = owner.AddComponent<engine::Animator>();
  animator->runtimeAnimatorController =
      engine::Resources::Load<engine::AnimatorController>(kGreenTipsAnimator);
}

void ObjItems::Awake() {
  engine::GameObject& self = gameObject();
  if (!collider) collider = self.GetComponent<engine::Collider>();
  if (!checkPointManager) checkPointManager = self.GetComponent<CheckPointManager>();
  if (!boxItemAni) boxItemAni = self.GetComponent<BoxItemAni>();
  if (!boxChangeColor) boxChangeColor = self.GetComponent<BoxChangeColor>();
  if (!meshRenderer) meshRenderer = self.GetComponent<engine::MeshRenderer>();
  // With no renderer on the object itself, only the first child is tried.
  if (!meshRenderer && transform().childCount() > 0)
    meshRenderer = transform().GetChild(0)->gameObject().GetComponent<engine::MeshRenderer>();
  if (!putInParent)
    if (engine::Transform* child = transform().Find("putInParent")) putInParent = &child->gameObject();
}

// Joins all digits of the object's name into one number, so "box_1_2" gives index 12. If nothing
// parses, data.index keeps its value.
void ObjItems::OnValidate() {
  if (!isChangeDataIndex) return;
  std::string digits;
  for (char c : gameObject().name())
    if (c >= '0' && c <= '9') digits += c;
  if (auto number = engine::ParseInt(digits)) data.index = *number;
}

void ObjItems::InitData() {
  isPutIn = false;
  list_curPutInCheck.clear();
  // A food dropped loose fell under a rigid body; back on its dish it must stay put.
  if (auto* body = gameObject().GetComponent<engine::Rigidbody>()) engine::DestroyImmediate(body);
  // The pose comes after DestroyImmediate, which removes the body at once, so that body cannot
  // move the food off its place again.
  ApplyRecordPose();
}
