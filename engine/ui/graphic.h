#pragma once
// Base of everything a canvas draws: a colour, a mesh built by OnPopulateMesh, and whether
// the pointer can hit it.
//
// The mesh is rebuilt only when something it depends on changed: SetVerticesDirty(), the
// colour, the rectangle, or a subclass's own inputs (MeshInputsChanged). Custom graphics
// override OnPopulateMesh and fill the VertexHelper in local space.
#include <memory>

#include "engine/ui/rect.h"
#include "engine/ui/transient.h"
#include "engine/ui/ui_behaviour.h"
#include "engine/ui/vertex_helper.h"

namespace engine {

class Camera;
class Canvas;
struct Texture;

class Graphic : public UIBehaviour {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
  ENGINE_FIELDS(Graphic, color, raycastTarget)

  // The nearest canvas at or above this object.
  Canvas* canvas() const;
  virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }
  Rect GetPixelAdjustedRect() const;

  // The current mesh, rebuilt first when it is out of date.
  const UIMesh& mesh();
  int meshRebuildCount() const { return rebuilds_.value; }
  void SetVerticesDirty() { dirty_.value = true; }
  void SetAllDirty() { dirty_.value = true; }

  // Whether the pointer at `screenPoint` hits this graphic: it is active, a raycast target,
  // the point lies in its rectangle (as of the last layout pass), and no input group or hit filter at or
  // above it turns the hit away.
  virtual bool Raycast(const Vector2& screenPoint, Camera* eventCamera);

  // A tint that transitions and toggles apply on top of `color` (instantly).
  void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
  void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
  Color renderTint() const { return tint_; }

  // The colour multiplied by the tint.
  Color tintedColor() const;

 protected:
  // Default: one quad over the rectangle in the graphic's colour.
  virtual void OnPopulateMesh(VertexHelper& vh);
  virtual bool MeshInputsChanged() const { return false; }
  virtual void RememberMeshInputs() {}

 private:
  Color tint_ = Color::White();
  Transient<bool> dirty_{};
  Transient<int> rebuilds_{};
  Transient<UIMesh> mesh_{};
  Transient<Rect> lastRect_{};
  Transient<Color> lastColor_{};
  Transient<bool> built_{};
};

// Every graphic can be masked (by Mask and RectMask2D); graphics that say they derive from a
// maskable graphic derive from Graphic.
using MaskableGraphic = Graphic;

}  // namespace engine
