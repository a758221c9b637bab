/*
 * Works out the combined effect of the groups on an object and its ancestors. The three queries
 * share one upward walk and differ in what they accumulate; with no enabled group they return 1 or
 * true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

namespace {

// Calls visit(group) for each enabled group from `object` upward, honouring ignoreParentGroups.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const GameObject* o = &object; o; o = o->parentObject()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      visit(*g);
      stop |= g->ignoreParentGroups;
    }
    // Checked after all of the object's groups, so the group that ignores its parents still counts
    // itself and its neighbours on the same object.
    if (stop) return;
  }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1;
  ForEachGroup(object, [&](CanvasGroup& g) { a *= g.alpha; });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](CanvasGroup& g) { ok &= g.interactable; });
  return ok;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool ok = true;
  ForEachGroup(object, [&](CanvasGroup& g) { ok &= g.blocksRaycasts; });
  return ok;
}

}  // namespace engine
