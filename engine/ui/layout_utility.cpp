/*
 * Answers layout queries for one object by polling its components. Each size getter passes a small
 * axis-picking function to Query, which keeps one value from the enabled layout elements, and
 * GetPreferredSize adds a second query so the minimum acts as a floor.
 */
#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/ui_roles.h"

namespace engine {
namespace {

float Query(const RectTransform& rect, float fallback,
            const std::function<float(const ILayoutElement&)>& get) {
  float value = fallback;
  int best = -1000000;
  for (auto& c : rect.gameObject().components()) {
    if (!(UIRolesOf(*c) & kRoleLayoutElement) || !c->enabled()) continue;
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    float v = get(*e);
    // Skipped before priorities are compared, so an element with priority 5 answering -1 does not
    // hide one with priority 1 answering 80.
    if (v < 0) continue;
    int p = e->layoutPriority();
    if (p > best) {
      best = p;
      value = v;
    } else if (p == best) {
      // On equal priority the larger value wins, which makes component order irrelevant.
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return Query(rect, 0, [axis](const ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  float preferred = Query(rect, 0, [axis](const ILayoutElement& e) {
    return axis == 0 ? e.preferredWidth() : e.preferredHeight();
  });
  // With minimum 120 and preferred 90, the answer is 120.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Query(rect, 0, [axis](const ILayoutElement& e) {
    return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
  });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (auto& c : rect.gameObject().components())
    if ((UIRolesOf(*c) & kRoleLayoutElementOverride) && c->enabled() &&
        static_cast<LayoutElement*>(c.get())->ignoreLayout)
      return true;
  return false;
}

}  // namespace engine
