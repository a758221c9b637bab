/*
 * Turns a palette's child objects into index-matched button and sample lists, and hooks click
 * actions onto buttons, so that an editor can let button i place sample i.
 */
#include "game/puzzle/editor/editor_controls.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "game/puzzle/play/obj_items.h"

void CollectPalette(const engine::Ref<engine::Transform>& content,
                    std::vector<engine::Ref<engine::Button>>& buttons,
                    std::vector<engine::Ref<ObjItems>>& samples) {
  buttons.clear();
  samples.clear();
  // The lists are emptied before this test, so a missing content leaves nothing over from an
  // earlier call.
  if (!content) return;
  for (engine::Transform* child : content->children()) {
    buttons.push_back(child->gameObject().GetComponent<engine::Button>());
    auto kids = child->children();
    samples.push_back(kids.empty() ? nullptr : kids.front()->gameObject().GetComponent<ObjItems>());
  }
}

void Wire(const engine::Ref<engine::Button>& button, std::function<void()> action) {
  if (button) button->onClick.AddListener(std::move(action));
}
