/*
 * Turns quick taps on a button into an opened dialog, or straight into the toggle event once
 * game-master mode is on; Start hides the image and routes clicks to OnTap, which counts them
 * across calls.
 */
#include "game/online/gm_entry.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/online/ui_gm_entry.h"

ENGINE_REGISTER_COMPONENT(GMEntry);

void GMEntry::Start() {
  if (auto* image = gameObject().GetComponent<engine::Image>()) image->color = engine::Color(1, 1, 1, 0);
  if (!btn) return;
  engine::Ref<GMEntry> self(this);
  btn->onClick.AddListener([self] {
    if (self) self->OnTap();
  });
}

void GMEntry::OnTap() {
  if (isGMMode) {
    Invoke(true);
    return;
  }
  float now = static_cast<float>(engine::Time::time());
  float interval = now - lastclick;
  lastclick = now;
  // A gap of 3 s or more restarts the count without counting this tap: taps at 10, 11, 12, 13, 14,
  // 15 and 16 s open the dialog on the last.
  if (interval >= 3.0f) {
    clickcount = 0;
    return;
  }
  if (++clickcount < 6) return;
  clickcount = 0;
  if (!uiGMEntry) return;
  auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  engine::Transform* parent = canvas ? &canvas->transform() : nullptr;
  UIGMEntry* dialog = engine::Instantiate(*uiGMEntry, parent);
  dialog->gameObject().SetActive(true);
  dialog->transform().SetAsLastSibling();
  dialog->gmEntry = engine::Ref<GMEntry>(this);
}
