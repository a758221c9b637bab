/*
 * Rearranges the children of a model under construction whenever a setting changes. Each
 * OnValidate first refreshes the references it works from, or does so on request, and then acts if
 * its switch is set. Some switches clear themselves after one run; isStartChange and
 * isChangeBoxCollider stay set, so their work repeats at each later change.
 */
#include "game/puzzle/editor/authoring_aids.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/puzzle/play/obj_items.h"

ENGINE_REGISTER_COMPONENT(TransposeChildTrsSort);
ENGINE_REGISTER_COMPONENT(Test6);
ENGINE_REGISTER_COMPONENT(Test4);
ENGINE_REGISTER_COMPONENT(Test3);

void TransposeChildTrsSort::OnValidate() {
  if (isGetChildren) {
    children.clear();
    for (engine::Transform* child : transform().children()) children.push_back(&child->gameObject());
    isGetChildren = false;
  }
  if (isChangeChildren) {
    // Moving each child to the front in turn reverses them: A, B, C ends as C, B, A. The switch is
    // then cleared, or the next change would reverse them back.
    for (auto& child : children)
      if (child) child->transform().SetAsFirstSibling();
    isChangeChildren = false;
  }
  if (isChangeName) {
    // Numbers follow the stored list, not the new sibling order, and an empty entry leaves its
    // number unused.
    for (size_t i = 0; i < children.size(); ++i)
      if (children[i]) children[i]->SetName(name + std::to_string(i));
    isChangeName = false;
  }
}

void Test6::OnValidate() {
  list_allCheckPoint.clear();
  for (engine::Transform* child : transform().children()) list_allCheckPoint.push_back(child);
  // A column needs at least one cell; without it there is no layout to make.
  if (!isStartChange || list_allCheckPoint.empty() || row <= 0) return;
  // The first cell is the origin and gets a zero offset, so repeated runs give the same layout.
  initPos = list_allCheckPoint.front()->localPosition();
  const float sign = isOverturn ? -1.0f : 1.0f;
  int a = 0, b = 0;
  for (auto& cell : list_allCheckPoint) {
    // With row = 3 and distance = 0.33, the fifth cell has a = 1, b = 1 and lands at x + 0.33, z -
    // 0.33; isOverturn flips both signs.
    cell->SetLocalPosition(initPos + engine::Vector3(sign * distance * b, 0, -sign * distance * a));
    if (++a == row) {
      a = 0;
      ++b;
    }
  }
}

void Test4::OnValidate() {
  pointParent = transform().Find("pointParent");
  tempPointParent = transform().Find("tempPointParent");
  list_pos.clear();
  list_scale.clear();
  list_CheckPoint.clear();
  list_otherCheckPoint.clear();
  if (pointParent)
    for (engine::Transform* cell : pointParent->children()) {
      list_CheckPoint.push_back(cell);
      list_pos.push_back(cell->localPosition());
      list_scale.push_back(cell->localScale());
    }
  if (!isCreateNewCheckPoint) return;
  isCreateNewCheckPoint = false;
  if (tempPointParent)
    for (engine::Transform* cell : tempPointParent->children()) list_otherCheckPoint.push_back(cell);
  // Cells are paired by index, so unequal counts stop the copy before anything is changed. The
  // switch is already cleared by then.
  if (list_otherCheckPoint.size() != list_CheckPoint.size()) {
    isContinue = false;
    return;
  }
  for (size_t i = 0; i < list_otherCheckPoint.size(); ++i) {
    engine::Transform& to = *list_otherCheckPoint[i];
    // Position, scale and active state are carried over; rotation is left alone.
    to.SetLocalPosition(list_pos[i]);
    to.SetLocalScale(list_scale[i]);
    to.gameObject().SetActive(list_CheckPoint[i]->gameObject().activeSelf());
  }
}

void Test3::OnValidate() {
  selfBoxCollider = gameObject().GetComponent<engine::BoxCollider>();
  boxCollider = nullptr;
  for (engine::Transform* child : transform().children())
    if (child->gameObject().GetComponent<ObjItems>()) {
      // The search ends at the first child with ObjItems even if it has no box collider; the test
      // below then leaves this collider unchanged.
      boxCollider = child->gameObject().GetComponent<engine::BoxCollider>();
      break;
    }
  if (!isChangeBoxCollider || !selfBoxCollider || !boxCollider) return;
  selfBoxCollider->center = boxCollider->center;
  selfBoxCollider->size = boxCollider->size;
}
