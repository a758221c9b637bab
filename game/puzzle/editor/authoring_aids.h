#pragma once
// Authoring aids for box models: they act when their settings change while a model is being
// authored (OnValidate), each on the switches that are set, and reset most switches themselves.
// No game code uses them; the scaffolding scene holds one of each.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/math/types.h"

namespace engine {
class BoxCollider;
}

// Reverses its children and names them "<name><i>" (the slot cells CheckPoint0, CheckPoint1…).
class TransposeChildTrsSort : public engine::Component {
 public:
  bool isGetChildren = false;
  bool isChangeChildren = false;
  bool isChangeName = false;
  std::string name = "CheckPoint";
  std::vector<engine::Ref<engine::GameObject>> children;
  ENGINE_FIELDS(TransposeChildTrsSort, isGetChildren, isChangeChildren, isChangeName, name, children)
  void OnValidate();
};

// Lays its children out column by column, `row` cells to a column, `distance` apart.
class Test6 : public engine::Component {
 public:
  int row = 0;
  int col = 0;  // not used
  float distance = 0.33f;
  bool isOverturn = false;
  bool isStartChange = false;
  std::vector<engine::Ref<engine::Transform>> list_allCheckPoint;
  engine::Vector3 initPos{0, 0, 0};
  ENGINE_FIELDS(Test6, row, col, distance, isOverturn, isStartChange, list_allCheckPoint, initPos)
  void OnValidate();
};

// Copies the pose and shown state of the cells under "pointParent" onto the cells under
// "tempPointParent", place by place, when both hold as many.
class Test4 : public engine::Component {
 public:
  engine::Ref<engine::Transform> pointParent;
  engine::Ref<engine::Transform> tempPointParent;
  std::vector<engine::Vector3> list_pos;
  std::vector<engine::Vector3> list_scale;
  std::vector<engine::Ref<engine::Transform>> list_CheckPoint;
  std::vector<engine::Ref<engine::Transform>> list_otherCheckPoint;
  bool isCreateNewCheckPoint = false;
  bool isContinue = false;
  ENGINE_FIELDS(Test4, pointParent, tempPointParent, list_pos, list_scale, list_CheckPoint,
                list_otherCheckPoint, isCreateNewCheckPoint, isContinue)
  void OnValidate();
};

// Gives its own box collider the centre and size of its first child level object's collider.
class Test3 : public engine::Component {
 public:
  engine::Ref<engine::BoxCollider> selfBoxCollider;
  engine::Ref<engine::BoxCollider> boxCollider;
  bool isChangeBoxCollider = false;
  ENGINE_FIELDS(Test3, selfBoxCollider, boxCollider, isChangeBoxCollider)
  void OnValidate();
};
