#pragma once
// A drop-down: shows the chosen option in its caption; a click opens a list built from its
// template (an inactive object holding one item with a Toggle, the item's text and image),
// one item per option, above a full-screen blocker. Choosing an item sets the value (running
// onValueChanged) and closes the list; a tap on the blocker only closes it. A value may lie
// past the last option (negative values read 0): it names no option, and the caption keeps
// the text its owner gave it.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Dropdown : public Selectable,
                 public IPointerClickHandler,
                 public ISubmitHandler,
                 public ICancelHandler {
 public:
  struct OptionData {
    std::string text;
    std::shared_ptr<Sprite> image;
    ENGINE_FIELDS(OptionData, text, image)
  };

  Ref<RectTransform> templateRect;
  Ref<Text> captionText;
  Ref<Image> captionImage;
  Ref<Text> itemText;
  Ref<Image> itemImage;
  std::vector<OptionData> options;
  UIEvent<int> onValueChanged;

  template <class V>
  static void VisitFields(V& v) {
    Selectable::VisitFields(v);
    v("template", &Dropdown::templateRect);
    v("captionText", &Dropdown::captionText);
    v("captionImage", &Dropdown::captionImage);
    v("itemText", &Dropdown::itemText);
    v("itemImage", &Dropdown::itemImage);
    v("options", &Dropdown::options);
    v("value", &Dropdown::value_);
  }

  int value() const { return value_; }
  void SetValue(int v) { Set(v, true); }
  void SetValueWithoutNotify(int v) { Set(v, false); }
  void RefreshShownValue();
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<OptionData>& more);
  void ClearOptions();

  void Show();
  void Hide();
  bool IsExpanded() const { return static_cast<bool>(list_.value); }
  // The open list's object, or nullptr.
  GameObject* list() const { return list_.value.get(); }

  void Start() override { RefreshShownValue(); }
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSubmit(BaseEventData& e) override;
  void OnCancel(BaseEventData& e) override;

 private:
  void Set(int v, bool notify);
  int value_ = 0;
  Transient<Ref<GameObject>> list_;
  Transient<Ref<GameObject>> blocker_;
};

}  // namespace engine
