/*
 * Turns link tags into clickable rectangles. Each mesh build parses the source text into
 * _hyperlinkInfoList as ranges of drawn characters, then measures those ranges on the new vertices
 * to get the boxes. Clicks and the test rectangles read the same list, so ranges and vertices must
 * come from the same text.
 */
#include "game/widgets/qrl_rich_text.h"

#include <algorithm>
#include <cctype>

#include "engine/assets/component_registry.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/text_layout.h"

ENGINE_REGISTER_COMPONENT(QrlRichText);

namespace {

// Code points before a byte offset (tags start with '<', so the offset is a character boundary).
size_t CodePointsBefore(const std::string& utf8, size_t byteOffset) {
  // Regex positions are bytes while drawn characters are counted in code points: in "é<", the tag
  // starts at byte 2 but code point 1.
  return engine::DecodeUtf8(utf8.substr(0, byteOffset)).size();
}

}  // namespace

// ECMAScript has no single-line flag: "[\s\S]" is the dot that also matches line breaks.
// Compiled when a rich text first needs them, not at start-up.
const std::regex& QrlRichText::_hrefRegex() {
  // The address ends at the first blank or ">", so a tag with a space in its address is no link.
  // The lazy body stops at the nearest closing tag, which keeps two links in one text apart.
  static const std::regex href(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");
  return href;
}
const std::regex& QrlRichText::_colorRegex() {
  static const std::regex color(R"(<color=([^>\n\s]+)>([\s\S]*?)(</color>))");
  return color;
}

std::string QrlRichText::GetOutputText(const std::string& source) {
  _hyperlinkInfoList.clear();
  // Links are indexed by drawn characters: blanks and markup get no quads in the mesh.
  std::vector<size_t> drawn = engine::DrawnCharacterIndexes(source, supportRichText);
  // Needs the drawn indexes in ascending order. For "Hi <a href=u>me</a>" they are 0, 1, 13, 14;
  // the match runs from 3 to 19, which gives StartIndex 2 and EndIndex 4.
  auto drawnBefore = [&](size_t byteOffset) {
    size_t cp = CodePointsBefore(source, byteOffset);
    return static_cast<int>(std::lower_bound(drawn.begin(), drawn.end(), cp) - drawn.begin());
  };
  std::string out;
  size_t start = 0;
  for (auto it = std::sregex_iterator(source.begin(), source.end(), _hrefRegex());
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    auto matchStart = static_cast<size_t>(m.position(0));
    size_t matchEnd = matchStart + static_cast<size_t>(m.length(0));
    out.append(source, start, matchStart - start);
    std::string visible = m.str(2);
    std::smatch colour;
    // Affects only the returned string, where "<color=red>go</color>" becomes "go"; the ranges
    // below are counted on the source.
    if (std::regex_search(visible, colour, _colorRegex())) visible = colour.str(2);
    out += visible;
    _hyperlinkInfoList.push_back({drawnBefore(matchStart), drawnBefore(matchEnd), m.str(1), {}});
    start = matchEnd;
  }
  out.append(source, start, std::string::npos);
  return out;
}

void QrlRichText::InitHyperlinkBox(const engine::VertexHelper& vh) {
  const auto& vertices = vh.vertices();
  const int count = static_cast<int>(vertices.size());
  for (HyperlinkInfo& link : _hyperlinkInfoList) {
    link.BoxList.clear();
    int i = link.StartIndex * 4;
    // A link that starts past the end of the mesh keeps an empty box list and cannot be clicked.
    if (i >= count) continue;
    // Starting from the link's first vertex, not from zero, keeps the origin out of the box.
    engine::Vector2 lo(vertices[i].position), hi = lo;
    for (; i < link.EndIndex * 4 && i < count; ++i) {
      engine::Vector2 p(vertices[i].position);
      // With a box begun at x 50, a vertex at x 0 closes it and starts the next one.
      if (p.x < lo.x) {  // the link wrapped onto the next line
        link.BoxList.push_back(engine::Rect::MinMax(lo, hi));
        lo = hi = p;
      } else {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
      }
    }
    // The loop stores a box only at a wrap, so the last one is stored here.
    link.BoxList.push_back(engine::Rect::MinMax(lo, hi));
  }
}

void QrlRichText::OnPopulateMesh(engine::VertexHelper& vh) {
  Text::OnPopulateMesh(vh);
  // Called for the link list alone. The base class has already built the mesh, and the boxes need
  // both.
  GetOutputText(text);
  InitHyperlinkBox(vh);
}

bool QrlRichText::OpenableAddress(const std::string& name, std::string& address) {
  address = name;
  // The length check keeps a lone quote mark from counting as its own closing partner.
  if (address.size() >= 2 && (address.front() == '"' || address.front() == '\'') &&
      address.back() == address.front())
    address = address.substr(1, address.size() - 2);
  // The lowered copy serves the comparison only; the address handed back keeps its case. A bare
  // scheme with nothing after it is refused.
  std::string lower = address;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* scheme : {"http://", "https://"}) {
    std::string_view s(scheme);
    if (lower.size() > s.size() && lower.compare(0, s.size(), s) == 0) return true;
  }
  return false;
}

void QrlRichText::OnPointerClick(engine::PointerEventData& e) {
  mesh();  // the hit boxes of the text as it is now (a window-less run draws nothing)
  engine::Vector2 local;
  if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), e.position,
                                                                        e.pressEventCamera.get(), local))
    return;
  for (const HyperlinkInfo& link : _hyperlinkInfoList) {
    for (const engine::Rect& box : link.BoxList) {
      if (!box.Contains(local)) continue;
      std::string address;
      if (OpenableAddress(link.Name, address))
        engine::Application::OpenURL(address);
      else
        engine::Log::Warning("link not opened (only http and https addresses): " + link.Name);
      // The first box hit ends the search, even when its address was refused.
      return;
    }
  }
}

void QrlRichText::Start() {
  if (_showTestBound) AddVisibleBound();
}

// Uses the boxes as they stand and adds new children on each call, without removing earlier ones
// or following later text changes.
void QrlRichText::AddVisibleBound() {
  engine::RectTransform* own = rectTransform();
  engine::Vector2 pivot = own ? own->pivot : engine::Vector2(0.5f, 0.5f);
  for (const HyperlinkInfo& link : _hyperlinkInfoList) {
    // One colour per link, so the boxes of a wrapped link can be recognised as belonging together.
    engine::Color colour(engine::Random::value(), engine::Random::value(), engine::Random::value(), 0.2f);
    for (const engine::Rect& box : link.BoxList) {
      engine::GameObject* go = engine::CreateUIObject("GOBoundBox[" + link.Name + "]", &transform());
      auto* rt = static_cast<engine::RectTransform*>(&go->transform());
      // Anchored at the text's pivot, so the anchored position is the local position.
      rt->anchorMin = rt->anchorMax = pivot;
      rt->anchoredPosition = box.center();
      rt->sizeDelta = box.size();
      auto* image = go->AddComponent<engine::Image>();
      image->color = colour;
      // Otherwise the rectangles could catch the clicks meant for the links beneath them.
      image->raycastTarget = false;
    }
  }
}
