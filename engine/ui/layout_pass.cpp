/*
 * Walks a canvas tree from parent to child, syncing each rectangle and running the object's layout
 * controllers before going down to its children. The controllers and children of each object are
 * cached in its memo and gathered again when the hierarchy version has moved.
 */
#include "engine/ui/layout_pass.h"

#include "engine/core/game_object.h"
#include "engine/core/hierarchy_version.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_roles.h"

namespace engine {

// Disabled components and inactive children are left out here, so a change to either is noticed
// only once the hierarchy version moves.
void LayoutPass::RefreshStructure(RectTransform& rt) {
  auto& m = rt.memo_;
  m.structureVersion = HierarchyVersion::current();
  m.selfControllers.clear();
  m.groupControllers.clear();
  m.canvasElements.clear();
  m.children.clear();
  GameObject& o = rt.gameObject();
  for (auto& c : o.components()) {
    if (!c->enabled()) continue;
    Component* comp = c.get();
    uint32_t roles = UIRolesOf(*comp);
    if (roles & kRoleLayoutController) {
      auto* ctl = dynamic_cast<ILayoutController*>(comp);
      // A controller that isn't a LayoutGroup gets a null group; it can't tell whether it is up to
      // date, so Step runs it on every pass.
      if (roles & kRoleLayoutSelfController)
        m.selfControllers.push_back(ctl);
      else
        m.groupControllers.push_back({ctl, dynamic_cast<LayoutGroup*>(comp), true});
    }
    if (roles & kRoleCanvasElement) m.canvasElements.push_back(comp);
  }
  for (auto& child : o.childObjects()) {
    if (!child->activeSelf()) continue;
    if (auto* crt = dynamic_cast<RectTransform*>(&child->transform())) m.children.push_back(crt);
  }
}

void LayoutPass::Step(RectTransform& rt, const Rect& parentRect, std::vector<Ref<Component>>& elements) {
  auto& m = rt.memo_;
  if (m.structureVersion != HierarchyVersion::current()) RefreshStructure(rt);
  rt.SyncIfChanged(parentRect);
  // These may resize the object itself, so they run before the groups compare and read its
  // rectangle.
  for (ILayoutController* c : m.selfControllers) c->SetLayoutHorizontal();
  for (ILayoutController* c : m.selfControllers) c->SetLayoutVertical();
  for (auto& g : m.groupControllers) {
    g.arrange = !g.group || g.group->NeedsArranging();
    if (g.group && g.arrange) g.group->BeginArranging();
  }
  // All widths are set before any height, because a height may depend on the width.
  for (auto& g : m.groupControllers)
    if (g.arrange) g.controller->SetLayoutHorizontal();
  for (auto& g : m.groupControllers)
    if (g.arrange) g.controller->SetLayoutVertical();
  for (auto& g : m.groupControllers)
    if (g.group && g.arrange) g.group->EndArranging();
  for (Component* c : m.canvasElements) elements.emplace_back(c);
  // Worked out after the controllers ran, so children get the resized rectangle.
  const Rect own = rt.RectIn(parentRect);
  for (RectTransform* child : m.children) Step(*child, own, elements);
}

void LayoutPass::Run(RectTransform& root, std::vector<Ref<Component>>& elements) {
  Step(root, root.parentRect(), elements);
}

}  // namespace engine
