#pragma once
// The rectangle of a UI object: anchors in the parent's rectangle, a pivot, an anchored
// position and a size delta.
#include "engine/core/transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{0, 0};
  Vector2 sizeDelta{100, 100};

  // Template fields; "size" is the size delta.
  template <class V>
  static void VisitFields(V& v) {
    v("anchorMin", &RectTransform::anchorMin);
    v("anchorMax", &RectTransform::anchorMax);
    v("pivot", &RectTransform::pivot);
    v("anchoredPosition", &RectTransform::anchoredPosition);
    v("size", &RectTransform::sizeDelta);
    Transform::VisitFields(v);
  }
};

// Makes a UI object (one with a RectTransform) under `parent`.
GameObject* CreateUIObject(const std::string& name, Transform* parent = nullptr);

}  // namespace engine
