#include "game/online/ui_gm_entry.h"

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/online/gm_entry.h"
#include "game/online/network.h"

ENGINE_REGISTER_COMPONENT(UIGMEntry);

namespace {
template <class T>
engine::Ref<T> Part(engine::Transform& root, const char* path) {
  engine::Transform* found = root.Find(path);
  return engine::Ref<T>(found ? found->gameObject().GetComponent<T>() : nullptr);
}
}  // namespace

void UIGMEntry::Awake() {
  titleText = Part<engine::Text>(transform(), "bg/title/titleText");
  submitText = Part<engine::Text>(transform(), "bg/submitBtn/submitText");
  taptoclose = Part<engine::Text>(transform(), "bg/taptoclose");
  input = Part<engine::InputField>(transform(), "bg/input");
  mask = Part<engine::Button>(transform(), "mask");
  submitBtn = Part<engine::Button>(transform(), "bg/submitBtn");
}

void UIGMEntry::Start() {
  engine::Ref<UIGMEntry> self(this);
  // A tap on the background closes the dialog without sending anything (a tester without a code
  // must be able to leave); an answer still on its way then finds no dialog and does nothing.
  if (mask)
    mask->onClick.AddListener([self] {
      if (self) engine::Destroy(&self->gameObject());
    });
  if (submitBtn)
    submitBtn->onClick.AddListener([self] {
      if (self) self->Submit();
    });
}

void UIGMEntry::Submit() {
  engine::Ref<UIGMEntry> self(this);
  Network::instance.GMEntry(input ? input->text() : "", [self](bool accepted) {
    // An answer after the dialog closed does nothing, even one that comes in the frame of the
    // close, before the dialog is gone.
    if (self && !self->gameObject().isDestroyPending()) self->OnAnswer(accepted);
  });
}

void UIGMEntry::OnAnswer(bool accepted) {
  if (accepted) GMEntry::isGMMode = true;
  if (gmEntry) gmEntry->Invoke(accepted);
  engine::Destroy(&gameObject());
}
