#pragma once
// A text with links: <a href=ADDRESS>visible text</a>. Each mesh rebuild finds the links and
// keeps one hit box per drawn line of each link; a click in a hit box opens the link's
// address (http and https only) in the system browser. Link tags draw nothing, like colour
// tags. With _showTestBound the hit boxes are drawn as translucent rectangles when the
// component first runs, for checking a layout.
#include <regex>
#include <string>
#include <vector>

#include "engine/ui/event_handlers.h"
#include "engine/ui/text.h"

class QrlRichText : public engine::Text, public engine::IPointerClickHandler {
 public:
  struct HyperlinkInfo {
    int StartIndex = 0;                 // the link's first drawn character
    int EndIndex = 0;                   // one past its last drawn character
    std::string Name;                   // the address as written in the tag
    std::vector<engine::Rect> BoxList;  // hit boxes in local space, one per drawn line
  };

  bool _showTestBound = true;
  ENGINE_FIELDS_WITH_BASE(QrlRichText, engine::Text, _showTestBound)

  // Group 1 the address or colour, group 2 the enclosed text; "." also matches line breaks.
  static const std::regex& _hrefRegex();
  static const std::regex& _colorRegex();

  const std::vector<HyperlinkInfo>& hyperlinks() const { return _hyperlinkInfoList; }

  void InitHyperlinkInfo() { GetOutputText(text); }
  // The text with each link tag replaced by its visible text; rebuilds the link list.
  std::string GetOutputText(const std::string& source);
  // Fills every link's hit boxes from a text mesh (four vertices per drawn character).
  void InitHyperlinkBox(const engine::VertexHelper& vh);
  void AddVisibleBound();

  // Whether an address may be opened, and the address without surrounding quotes.
  static bool OpenableAddress(const std::string& name, std::string& address);

  void Start() override;
  void OnPointerClick(engine::PointerEventData& e) override;

 protected:
  void OnPopulateMesh(engine::VertexHelper& vh) override;

 private:
  std::vector<HyperlinkInfo> _hyperlinkInfoList;
};
