#pragma once
// An image: a sprite drawn over the rectangle, plain (Simple), nine-sliced by the sprite's
// border (Sliced; Tiled draws the same), or partly filled (Filled: horizontally, vertically
// or radially, by fillAmount from fillOrigin). Without a sprite it is a plain quad of its
// colour.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/raycast_filter.h"

namespace engine {

class Image : public Graphic, public ILayoutElement {
 public:
  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // fillOrigin per method: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
  // Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
  // Radial180 and Radial360 Bottom 0, Left 1, Top 2, Right 3.

  std::shared_ptr<Sprite> sprite;
  Type type = Type::Simple;
  bool preserveAspect = false;
  bool fillCenter = true;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1;
  bool fillClockwise = true;
  int fillOrigin = 0;
  // Template fields; the image type is "imageType" ("type" names the component).
  template <class V>
  static void VisitFields(V& v) {
    Graphic::VisitFields(v);
    v("sprite", &Image::sprite);
    v("imageType", &Image::type);
    v("preserveAspect", &Image::preserveAspect);
    v("fillCenter", &Image::fillCenter);
    v("fillMethod", &Image::fillMethod);
    v("fillAmount", &Image::fillAmount);
    v("fillClockwise", &Image::fillClockwise);
    v("fillOrigin", &Image::fillOrigin);
  }

  // The least alpha of the sprite's pixel under the pointer at which the image takes the
  // pointer; 0 (the default) takes it anywhere in the rectangle. The sprite is taken as
  // stretched over the whole rectangle, whatever the image type.
  float alphaHitTestMinimumThreshold = 0;
  bool Raycast(const Vector2& screenPoint, Camera* eventCamera) override;

  // Shown instead of `sprite` while set (the sprite-swap transition uses it).
  std::shared_ptr<Sprite> overrideSprite;
  Sprite* activeSprite() const;

  std::shared_ptr<Texture> mainTexture() const override;
  // Sprite pixels per canvas unit.
  float pixelsPerUnit() const;
  bool hasBorder() const;
  // Sizes the rectangle to the sprite's pixel size.
  void SetNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  bool MeshInputsChanged() const override;
  void RememberMeshInputs() override;

 private:
  struct Inputs {
    const Sprite* sprite = nullptr;
    Type type = Type::Simple;
    bool preserveAspect = false, fillCenter = true, fillClockwise = true;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool operator==(const Inputs&) const = default;
  };
  Inputs CurrentInputs() const;
  void SimpleMesh(VertexHelper& vh) const;
  void SlicedMesh(VertexHelper& vh) const;
  void FilledMesh(VertexHelper& vh) const;
  Transient<Inputs> last_;
};

}  // namespace engine
