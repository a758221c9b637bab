#pragma once
// The layout protocol: elements report their sizes, controllers set rectangles.
namespace engine {

// Sizes an element asks for; -1 means "no opinion" (layout then uses 0, or the current size).
class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  virtual float minWidth() const { return 0; }
  virtual float preferredWidth() const { return 0; }
  virtual float flexibleWidth() const { return -1; }
  virtual float minHeight() const { return 0; }
  virtual float preferredHeight() const { return 0; }
  virtual float flexibleHeight() const { return -1; }
  // Of several elements on one object, the highest priority's values count.
  virtual int layoutPriority() const { return 0; }
};

// Sets rectangles during the canvas layout pass: widths first, then heights.
class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
};

// A controller of its own object's rectangle (runs before the object's other controllers).
class ILayoutSelfController : public ILayoutController {};

}  // namespace engine
