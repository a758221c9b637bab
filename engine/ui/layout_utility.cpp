#include "engine/ui/layout_utility.h"

#include <algorithm>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {
namespace {

float Query(const RectTransform& rect, float fallback,
            const std::function<float(const ILayoutElement&)>& get) {
  float value = fallback;
  int best = -1000000;
  for (auto& c : rect.gameObject().components()) {
    auto* e = dynamic_cast<ILayoutElement*>(c.get());
    if (!e || !c->enabled()) continue;
    float v = get(*e);
    if (v < 0) continue;
    int p = e->layoutPriority();
    if (p > best) {
      best = p;
      value = v;
    } else if (p == best) {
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
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return Query(rect, 0, [axis](const ILayoutElement& e) {
    return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
  });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>())
    if (e->enabled() && e->ignoreLayout) return true;
  return false;
}

}  // namespace engine
