// Every template label that follows the interface language, in each of the twelve languages,
// and every other template label with its template text, laid out with the desktop fonts in its
// own box: every character has a font, no line is cut
// off at the bottom, no line is wider than the box, and in scripts that break lines at spaces
// no word is split across lines. A button's label stands on one line, clear of its button's
// sides.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <utility>

#include "app/driver/game_host.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/temp_folder.h"
#include "engine/render/sdl/atlas_glyph_metrics.h"
#include "engine/render/sdl/font_set.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/core/interface_language.h"
#include "game/menus/localized_text.h"
#include "game/menus/screen_texts.h"

namespace {

constexpr float kSlack = 0.5f;  // pixels of rounding

// Scripts written without spaces between words may break a line between any two characters.
bool BreaksAnywhere(char32_t c) {
  return (c >= 0x0E00 && c <= 0x0E7F) || (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

struct Fit {
  std::string problem;  // empty when the text fits
};

Fit Measure(engine::Text& label, const std::string& text, const engine::FontSet& fonts) {
  for (char32_t c : engine::FontSet::Decode(text))
    if (c >= 0x20 && fonts.FontFor(c) < 0) return {"a character without a font"};
  const std::string before = label.text;
  label.text = text;
  const engine::TextLayout layout = label.Layout();
  const engine::Rect box = label.GetPixelAdjustedRect();
  Fit fit;
  if (layout.height > box.height + kSlack)
    fit.problem = "needs " + std::to_string(layout.height) + " high, box " + std::to_string(box.height);
  else if (layout.width > box.width + kSlack)
    fit.problem = "needs " + std::to_string(layout.width) + " wide, box " + std::to_string(box.width);
  bool spaced = true;
  for (char32_t c : engine::FontSet::Decode(text)) spaced = spaced && !BreaksAnywhere(c);
  if (fit.problem.empty() && spaced) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find_first_of(" \n", start);
      if (end == std::string::npos) end = text.size();
      label.text = text.substr(start, end - start);
      if (label.preferredWidth() > box.width + kSlack) {
        fit.problem = "the word \"" + label.text + "\" is wider than the box";
        break;
      }
      start = end + 1;
    }
  }
  label.text = before;
  return fit;
}

// The game with the desktop fonts behind its texts, and a canvas to lay the screen templates
// out on.
class ScreenTextsFitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fonts.ok()) GTEST_SKIP() << "no fonts installed";
    std::filesystem::remove_all(data);
    driver::HostOptions options;
    options.dataDir = data.string();
    host = std::make_unique<driver::GameHost>(options);
    host->engine().Tick(1 / 60.0f);
    installed = engine::GlyphMetrics::Install(std::make_shared<engine::AtlasGlyphMetrics>(fonts));
    canvas = engine::CreateCanvasObject("FitCanvas", 100);
  }
  void TearDown() override {
    if (canvas) engine::DestroyImmediate(canvas);
    installed.Restore();
    host.reset();
    std::filesystem::remove_all(data);
  }
  // Runs `check` on each screen template, laid out on the canvas, with its name.
  template <class F>
  void ForEachTemplate(F check) {
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "Prefabs/UI")) {
      const std::string name = entry.path().stem().string();
      engine::GameObject* screen =
          engine::Resources::LoadPrefab("Prefabs/UI/" + name)->Instantiate(&canvas->transform());
      check(name, *screen);
      engine::DestroyImmediate(screen);
    }
  }

  engine::FontSet fonts;
  const TempFolder temp;  // of its own, so runs side by side never share a save
  const std::filesystem::path data = temp.path();
  std::unique_ptr<driver::GameHost> host;
  engine::Installation installed;
  engine::GameObject* canvas = nullptr;
};

TEST_F(ScreenTextsFitTest, EveryLocalizedTemplateTextFitsItsBoxInEveryLanguage) {
  int measured = 0;
  ForEachTemplate([&](const std::string& name, engine::GameObject& screen) {
    for (engine::Text* label : screen.GetComponentsInChildren<engine::Text>(true)) {
      auto* localized = label->gameObject().GetComponent<LocalizedText>();
      const std::string where = name + "/" + label->gameObject().name();
      if (!localized) {  // a number or a text the screen writes: its template text must fit too
        if (label->text.empty()) continue;
        EXPECT_EQ(Measure(*label, label->text, fonts).problem, "") << where << ": \"" << label->text << "\"";
        continue;
      }
      if (!localized->textKey.empty()) {
        ASSERT_TRUE(ScreenTexts::Find(localized->textKey, 1)) << where << ": no text " << localized->textKey;
      }
      for (int language = 0; language < 12; ++language) {
        const std::string text = localized->TextIn(language);
        EXPECT_EQ(Measure(*label, text, fonts).problem, "")
            << where << " in " << DomainAbbreviationName(language) << ": \"" << text << "\"";
        ++measured;
      }
    }
  });
  EXPECT_GT(measured, 12 * 80);
}

// The title ribbon's picture leaves this many rows clear above and below its band.
constexpr float kRibbonClearRows = 6;
// A title keeps a quarter of its font size clear of the band's edges, past its rounded and
// shaded rim, so that it reads as lying on the ribbon.
constexpr float kTitleRoom = 0.25f;

// The inked rows of `label` showing `text`, in the local space of its parent.
std::pair<float, float> InkedRows(engine::Text& label, const std::string& text) {
  const std::string before = label.text;
  label.text = text;
  const engine::TextLayout layout = label.Layout();
  label.text = before;
  float bottom = std::numeric_limits<float>::max(), top = std::numeric_limits<float>::lowest();
  for (const engine::TextQuad& q : layout.quads) {
    bottom = std::min(bottom, q.min.y);
    top = std::max(top, q.max.y);
  }
  const float offset = label.transform().localPosition().y;
  return {bottom + offset, top + offset};
}

TEST_F(ScreenTextsFitTest, EveryRibbonTitleStaysInsideItsBandInEveryLanguage) {
  int titles = 0;
  ForEachTemplate([&](const std::string& name, engine::GameObject& screen) {
    engine::Canvas::ForceUpdateCanvases();  // places the titles on their ribbons
    for (engine::Text* label : screen.GetComponentsInChildren<engine::Text>(true)) {
      engine::Transform* ribbon = label->transform().parent();
      if (!ribbon || ribbon->gameObject().name() != "Ribbon") continue;
      auto* ribbonRect = dynamic_cast<engine::RectTransform*>(ribbon);
      ASSERT_TRUE(ribbonRect) << name;
      const engine::Rect box = ribbonRect->rect();
      auto* localized = label->gameObject().GetComponent<LocalizedText>();
      ASSERT_TRUE(localized) << name << "/" << label->gameObject().name();
      ++titles;
      for (int language = 0; language < 12; ++language) {
        const std::string text = localized->TextIn(language);
        SCOPED_TRACE(name + "/" + label->gameObject().name() + " in " + DomainAbbreviationName(language) +
                     ": \"" + text + "\"");
        const auto [bottom, top] = InkedRows(*label, text);
        const float room = kTitleRoom * static_cast<float>(label->fontSize);
        EXPECT_LE(top, box.yMax() - kRibbonClearRows - room);
        EXPECT_GE(bottom, box.yMin() + kRibbonClearRows + room);
      }
    }
  });
  EXPECT_GE(titles, 20);  // a title and its shadow on each ribbon
}

// A button's label keeps this share of its font size clear of the button's left and right
// edges, past the rounded rim of its picture.
constexpr float kButtonRoom = 0.5f;

// What is wrong with `text` on the button label `label` (empty when nothing): a button's
// label stands on one line and keeps clear of the button's sides.
std::string ButtonProblem(engine::Text& label, engine::RectTransform& button, const std::string& text) {
  // Hidden buttons are not laid out by the canvas: place the label within its button now.
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&label.transform())) rect->SyncUpward();
  const std::string before = label.text;
  label.text = text;
  const engine::TextLayout layout = label.Layout();
  label.text = before;
  if (layout.lineCount > 1) return "wraps to " + std::to_string(layout.lineCount) + " lines";
  if (layout.quads.empty()) return "";
  float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
  for (const engine::TextQuad& q : layout.quads) {
    left = std::min(left, q.min.x);
    right = std::max(right, q.max.x);
  }
  // The ink's extent in the button's own space.
  const float inkLeft = button.InverseTransformPoint(label.transform().TransformPoint({left, 0, 0})).x;
  const float inkRight = button.InverseTransformPoint(label.transform().TransformPoint({right, 0, 0})).x;
  const engine::Rect box = button.rect();
  const float room = kButtonRoom * static_cast<float>(label.fontSize);
  if (inkLeft < box.xMin() + room - kSlack || inkRight > box.xMax() - room + kSlack)
    return "ink from " + std::to_string(inkLeft) + " to " + std::to_string(inkRight) + ", button from " +
           std::to_string(box.xMin()) + " to " + std::to_string(box.xMax()) + " with " +
           std::to_string(room) + " clear";
  return "";
}

TEST_F(ScreenTextsFitTest, EveryButtonLabelStandsOnOneLineClearOfItsButtonsSidesInEveryLanguage) {
  int labels = 0;
  ForEachTemplate([&](const std::string& name, engine::GameObject& screen) {
    engine::Canvas::ForceUpdateCanvases();
    for (engine::Text* label : screen.GetComponentsInChildren<engine::Text>(true)) {
      auto* button = label->gameObject().GetComponentInParent<engine::Button>();
      if (!button) continue;
      // The label stands on the nearest picture above it: the button's face, or a caption's
      // plate under an icon button.
      engine::Transform* face = label->transform().parent();
      while (face != &button->transform() && !face->gameObject().GetComponent<engine::Image>())
        face = face->parent();
      auto* buttonRect = dynamic_cast<engine::RectTransform*>(face);
      ASSERT_TRUE(buttonRect) << name;
      const std::string where = name + "/" + button->gameObject().name() + "/" + label->gameObject().name() +
                                " (" + std::to_string(label->fontSize) + ")";
      auto* localized = label->gameObject().GetComponent<LocalizedText>();
      if (!localized) {
        if (label->text.empty()) continue;
        EXPECT_EQ(ButtonProblem(*label, *buttonRect, label->text), "")
            << where << ": \"" << label->text << "\"";
        ++labels;
        continue;
      }
      for (int language = 0; language < 12; ++language) {
        const std::string text = localized->TextIn(language);
        EXPECT_EQ(ButtonProblem(*label, *buttonRect, text), "")
            << where << " in " << DomainAbbreviationName(language) << ": \"" << text << "\"";
      }
      ++labels;
    }
  });
  EXPECT_GT(labels, 30);
}

}  // namespace
