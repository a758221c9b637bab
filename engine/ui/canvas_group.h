#pragma once
// An input and alpha group: fades everything below it, and can make it ignore the pointer
// or stop its controls from being interactable. Nested groups multiply their alpha and
// combine their flags, unless a group ignores the groups above it.
#include "engine/ui/ui_behaviour.h"

namespace engine {

class CanvasGroup : public UIBehaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  ENGINE_FIELDS(CanvasGroup, alpha, interactable, blocksRaycasts, ignoreParentGroups)

  // The combined values of the enabled groups on `object` and above it.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
