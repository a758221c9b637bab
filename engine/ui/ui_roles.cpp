/*
 * Describes a component's class as a bit mask, worked out with dynamic_casts the first time that
 * class is met and read from a map afterwards.
 */
#include "engine/ui/ui_roles.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycast_filter.h"

namespace engine {

uint32_t UIRolesOf(const Component& c) {
  // Main thread only, like the rest of the toolkit.
  static std::unordered_map<const std::type_info*, uint32_t> cache;
  // The key is the object's most derived class, so a subclass of Graphic gets an entry of its own.
  const std::type_info* type = &typeid(c);
  if (auto it = cache.find(type); it != cache.end()) return it->second;
  auto* p = const_cast<Component*>(&c);
  // Roles add up: a class deriving from both Graphic and ILayoutElement gets at least 1 | 128 =
  // 129. A class with no role is cached as 0.
  uint32_t roles = 0;
  if (dynamic_cast<Graphic*>(p)) roles |= kRoleGraphic;
  if (dynamic_cast<CanvasGroup*>(p)) roles |= kRoleCanvasGroup;
  if (dynamic_cast<Mask*>(p)) roles |= kRoleMask;
  if (dynamic_cast<RectMask2D*>(p)) roles |= kRoleRectMask;
  if (dynamic_cast<ILayoutController*>(p)) roles |= kRoleLayoutController;
  if (dynamic_cast<ILayoutSelfController*>(p)) roles |= kRoleLayoutSelfController;
  if (dynamic_cast<ICanvasElement*>(p)) roles |= kRoleCanvasElement;
  if (dynamic_cast<ILayoutElement*>(p)) roles |= kRoleLayoutElement;
  if (dynamic_cast<LayoutElement*>(p)) roles |= kRoleLayoutElementOverride;
  if (dynamic_cast<ICanvasRaycastFilter*>(p)) roles |= kRoleRaycastFilter;
  if (dynamic_cast<Canvas*>(p)) roles |= kRoleCanvas;
  cache.emplace(type, roles);
  return roles;
}

}  // namespace engine
