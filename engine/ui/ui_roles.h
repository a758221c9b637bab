#pragma once
// What a component is to the UI toolkit (a graphic, a layout controller, a hit filter...),
// worked out once per component class: the per-frame passes test these flags instead of
// trying a dynamic_cast for every role on every component.
#include <cstdint>

namespace engine {

class Component;

enum UIRole : uint32_t {
  kRoleGraphic = 1u << 0,
  kRoleCanvasGroup = 1u << 1,
  kRoleMask = 1u << 2,
  kRoleRectMask = 1u << 3,
  kRoleLayoutController = 1u << 4,
  kRoleLayoutSelfController = 1u << 5,
  kRoleCanvasElement = 1u << 6,
  kRoleLayoutElement = 1u << 7,
  kRoleLayoutElementOverride = 1u << 8,  // the LayoutElement component itself
  kRoleRaycastFilter = 1u << 9,
  kRoleCanvas = 1u << 10,
};

uint32_t UIRolesOf(const Component& component);

}  // namespace engine
