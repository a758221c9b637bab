/*
 * Feeds the component's fields to the text layout functions and turns the resulting quads into
 * mesh vertices. Two records of past inputs decide when work is repeated: last_ for the mesh,
 * which MeshInputsChanged compares and RememberMeshInputs overwrites, and preferred_ for the
 * measured sizes. Both hold the text, the settings with the current rectangle, and the metrics.
 */
#include "engine/ui/text.h"

#include "engine/assets/component_registry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Text);

TextSettings Text::Settings() const {
  TextSettings s;
  s.fontSize = fontSize;
  s.style = fontStyle;
  s.alignment = alignment;
  s.richText = supportRichText;
  s.horizontalOverflow = horizontalOverflow;
  s.verticalOverflow = verticalOverflow;
  s.lineSpacing = lineSpacing;
  s.color = color;
  s.rect = GetPixelAdjustedRect();
  return s;
}

// Returns the cached sizes, first marking both unknown when an input differs. Width and height are
// then measured on demand, so asking for one does not pay for the other. A fresh cache has null
// metrics and so cannot match on the first call.
Text::Preferred& Text::PreferredNow() const {
  Preferred& p = preferred_.value;
  if (!InputsAre(p.inputs)) {
    p.inputs = CurrentInputs();
    p.widthKnown = p.heightKnown = false;
  }
  return p;
}

float Text::preferredWidth() const {
  Preferred& p = PreferredNow();
  if (!p.widthKnown) {
    p.width = PreferredTextWidth(text, p.inputs.settings, *p.inputs.metrics);
    p.widthKnown = true;
  }
  return p.width;
}
float Text::preferredHeight() const {
  Preferred& p = PreferredNow();
  if (!p.heightKnown) {
    p.height = PreferredTextHeight(text, p.inputs.settings, *p.inputs.metrics);
    p.heightKnown = true;
  }
  return p.height;
}
TextLayout Text::Layout() const {
  return LayoutText(text, Settings(), GlyphMetrics::Current());
}
std::shared_ptr<Texture> Text::mainTexture() const {
  return GlyphMetrics::Current().atlas();
}

void Text::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  for (const TextQuad& q : Layout().quads) {
    UIVertex v[4] = {{Vector3(q.min.x, q.max.y, 0), q.color, {q.uvMin.x, q.uvMax.y}},
                     {Vector3(q.max.x, q.max.y, 0), q.color, {q.uvMax.x, q.uvMax.y}},
                     {Vector3(q.max.x, q.min.y, 0), q.color, {q.uvMax.x, q.uvMin.y}},
                     {Vector3(q.min.x, q.min.y, 0), q.color, {q.uvMin.x, q.uvMin.y}}};
    vh.AddUIVertexQuad(v);
  }
}

Text::Inputs Text::CurrentInputs() const {
  return {text, Settings(), &GlyphMetrics::Current()};
}
// Compared in place: a copy of the string would be made for every text every frame.
bool Text::InputsAre(const Inputs& inputs) const {
  // Metrics are compared by address, so here they count as changed only when another object is
  // current.
  return inputs.metrics == &GlyphMetrics::Current() && text == inputs.text && Settings() == inputs.settings;
}
bool Text::MeshInputsChanged() const {
  return !InputsAre(last_.value);
}
void Text::RememberMeshInputs() {
  last_.value = CurrentInputs();
}

}  // namespace engine
