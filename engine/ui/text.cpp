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

float Text::preferredWidth() const {
  return PreferredTextWidth(text, Settings(), GlyphMetrics::Current());
}
float Text::preferredHeight() const {
  return PreferredTextHeight(text, Settings(), GlyphMetrics::Current());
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
bool Text::MeshInputsChanged() const {
  const Inputs& last = last_.value;
  return !(text == last.text && &GlyphMetrics::Current() == last.metrics && Settings() == last.settings);
}
void Text::RememberMeshInputs() {
  last_.value = CurrentInputs();
}

}  // namespace engine
