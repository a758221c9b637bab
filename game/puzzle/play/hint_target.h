#pragma once
// The target a green hint sphere marks: the cell, or the first cell of the pair or group, that a
// tap on the sphere puts the selected food into. The sphere's collider lies on the cells' layer,
// so a tap anywhere on the hint finds it, also where the sphere stands over the gap between the
// cells of a pair or group.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/puzzle/play/check_point.h"

class HintTarget : public engine::Component {
 public:
  engine::Ref<CheckPoint> cell;
  ENGINE_FIELDS(HintTarget, cell)
};
