#pragma once
// A text: font size, alignment, colour (and rich-text colour tags), wrapping. Its mesh has
// four vertices per drawn character (top left, top right, bottom right, bottom left); spaces,
// line breaks and tags draw nothing. preferredWidth/preferredHeight follow the text at once
// (no layout pass needed), measured with the installed GlyphMetrics.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  std::string text;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool supportRichText = true;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1;
  ENGINE_FIELDS_WITH_BASE(Text, Graphic, text, fontSize, fontStyle, alignment, supportRichText,
                          horizontalOverflow, verticalOverflow, lineSpacing)

  float preferredWidth() const override;
  float preferredHeight() const override;
  // The layout of the current text in the current rectangle.
  TextLayout Layout() const;
  std::shared_ptr<Texture> mainTexture() const override;

 protected:
  void OnPopulateMesh(VertexHelper& vh) override;
  bool MeshInputsChanged() const override;
  void RememberMeshInputs() override;

 private:
  TextSettings Settings() const;
  // What the mesh was built from: it is built again when any of it changes.
  struct Inputs {
    std::string text;
    TextSettings settings;
    const GlyphMetrics* metrics = nullptr;
    bool operator==(const Inputs&) const = default;
  };
  Inputs CurrentInputs() const;
  bool InputsAre(const Inputs& inputs) const;
  Transient<Inputs> last_;
  // The preferred sizes and what they were measured from: a content size fitter asks for them
  // on every layout pass.
  struct Preferred {
    Inputs inputs;
    float width = 0, height = 0;
    bool widthKnown = false, heightKnown = false;
  };
  Preferred& PreferredNow() const;
  mutable Transient<Preferred> preferred_;
};

}  // namespace engine
