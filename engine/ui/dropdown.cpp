/*
 * Keeps a chosen index in step with a caption, and builds and tears down the pop-up list that
 * changes it. Show() clones the template into a list, makes one item per option and wires each
 * item's toggle to SetValue() followed by Hide(). Value changes that go through Set() refresh the
 * caption before listeners run, so a listener sees the new text. The references to the open list
 * and its blocker are the only open state: Show() fills them, Hide() clears them, and IsExpanded()
 * reads the list's.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Dropdown);

namespace {

// The path of `node` below `ancestor` ("" for the ancestor itself), or nullopt.
std::optional<std::string> PathBelow(const Transform& ancestor, const Transform* node) {
  std::string path;
  for (const Transform* t = node; t; t = t->parent()) {
    // Tested before the name is added, so the ancestor's own name stays out of the path. An item
    // two levels down reads "Content/Item", built from the leaf upwards.
    if (t == &ancestor) return path;
    path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
  }
  return std::nullopt;
}

Transform* FindBelow(Transform& root, const std::optional<std::string>& path) {
  if (!path) return nullptr;
  return path->empty() ? &root : root.Find(*path);
}

}  // namespace

void Dropdown::Set(int v, bool notify) {
  // A value past the last option is kept: it names no option, and choosing any option then
  // changes the value.
  int next = options.empty() ? 0 : std::max(v, 0);
  // Setting the same value still refreshes the caption, since the option's text may have changed,
  // but runs no listeners.
  if (next == value_) {
    RefreshShownValue();
    return;
  }
  value_ = next;
  RefreshShownValue();
  if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
  // A value that names no option leaves the caption as its owner wrote it.
  if (!options.empty() && value_ >= static_cast<int>(options.size())) return;
  // Past-the-end values have already returned, so this is null only when there are no options, and
  // the caption is then blanked.
  const OptionData* shown =
      value_ >= 0 && value_ < static_cast<int>(options.size()) ? &options[value_] : nullptr;
  if (Text* t = captionText.get()) t->text = shown ? shown->text : "";
  if (Image* img = captionImage.get()) {
    img->sprite = shown ? shown->image : nullptr;
    img->SetEnabled(img->sprite != nullptr);
  }
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) options.push_back({t, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
  options.insert(options.end(), more.begin(), more.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Written directly rather than through Set(), so clearing the options does not run
  // onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Show() {
  RectTransform* tmpl = templateRect.get();
  if (!IsActive() || !IsInteractable() || IsExpanded() || !tmpl) return;
  Toggle* itemToggle = tmpl->gameObject().GetComponentInChildren<Toggle>(true);
  if (!itemToggle) {
    Log::Error("Dropdown " + gameObject().name() + ": the template has no item with a Toggle");
    return;
  }
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  // Parenting to the root canvas lets the blocker stretch over the whole screen instead of just
  // the drop-down's own parent.
  Transform* layer = canvas ? &canvas->rootCanvas()->transform() : tmpl->parent();
  // The item references point into the template, not into its clones, so each part is remembered
  // as a path and looked up again in the list and in every item copy.
  auto itemPath = PathBelow(*tmpl, &itemToggle->transform());
  auto textPath = itemText ? PathBelow(itemToggle->transform(), &itemText->transform()) : std::nullopt;
  auto imagePath = itemImage ? PathBelow(itemToggle->transform(), &itemImage->transform()) : std::nullopt;

  // The blocker catches taps outside the list and closes it.
  GameObject* blocker = CreateUIObject("Blocker", layer);
  auto* brt = static_cast<RectTransform*>(&blocker->transform());
  brt->anchorMin = {0, 0};
  brt->anchorMax = {1, 1};
  brt->sizeDelta = {0, 0};
  blocker->AddComponent<Image>()->color = Color::Clear();
  // The listeners hold a Ref and test it, because they belong to other objects and may run after
  // this drop-down is gone.
  Ref<Dropdown> self(this);
  blocker->AddComponent<Button>()->onClick.AddListener([self] {
    if (self) self->Hide();
  });
  blocker_.value = blocker;

  GameObject* list = Instantiate(tmpl->gameObject(), tmpl->parent());
  list->SetName("Dropdown List");
  list->transform().SetParent(layer, true);
  list->SetActive(true);
  list_.value = list;

  Transform* item = FindBelow(list->transform(), itemPath);
  if (!item) return;
  auto* itemRt = dynamic_cast<RectTransform*>(item);
  float itemHeight = itemRt ? itemRt->rect().height : 0;
  // The cloned item serves only as the pattern for the copies below; it stays hidden, and each
  // copy is activated on its own.
  item->gameObject().SetActive(false);
  for (int i = 0; i < static_cast<int>(options.size()); ++i) {
    GameObject* copy = Instantiate(item->gameObject(), item->parent());
    copy->SetName("Item " + std::to_string(i) + ": " + options[i].text);
    copy->SetActive(true);
    // Items stack downwards from the pattern's position: with a height of 80, item 0 sits on it
    // and item 2 sits 160 lower.
    if (auto* rt = dynamic_cast<RectTransform*>(&copy->transform()))
      rt->anchoredPosition = itemRt->anchoredPosition - Vector2(0, itemHeight * i);
    if (Transform* t = FindBelow(copy->transform(), textPath))
      if (auto* txt = t->gameObject().GetComponent<Text>()) txt->text = options[i].text;
    if (Transform* t = FindBelow(copy->transform(), imagePath))
      if (auto* img = t->gameObject().GetComponent<Image>()) {
        img->sprite = options[i].image;
        img->SetEnabled(img->sprite != nullptr);
      }
    auto* toggle = copy->GetComponent<Toggle>();
    // The current option's mark is set before the listener is added and without notifying, so
    // building the list never counts as a choice.
    toggle->SetIsOnWithoutNotify(i == value_);
    // The toggle's new state is ignored: tapping the option already chosen switches its toggle
    // off, yet still closes the list, and Set() sees an equal value and runs no listeners.
    toggle->onValueChanged.AddListener([self, i](bool) {
      if (!self) return;
      self->SetValue(i);
      self->Hide();
    });
  }
  // The items' parent grows to hold them all, 5 options of height 80 making 400, unless that
  // parent is the list itself, which keeps the template's size.
  if (auto* content = dynamic_cast<RectTransform*>(item->parent());
      content && content != dynamic_cast<RectTransform*>(&list->transform()))
    content->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, itemHeight * options.size());
}

void Dropdown::Hide() {
  if (GameObject* l = list_.value.get()) Destroy(l);
  if (GameObject* b = blocker_.value.get()) Destroy(b);
  // Cleared here so that IsExpanded() is false as soon as Hide() returns; a second Hide() then
  // finds nothing to destroy.
  list_.value = nullptr;
  blocker_.value = nullptr;
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != PointerEventData::InputButton::Left) return;
  Show();
}

void Dropdown::OnSubmit(BaseEventData&) {
  Show();
}
void Dropdown::OnCancel(BaseEventData&) {
  Hide();
}

}  // namespace engine
