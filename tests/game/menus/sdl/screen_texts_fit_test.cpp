// Every template label that follows the interface language, in each of the twelve languages,
// and every other template label with its template text, laid out with the desktop fonts in its
// own box: every character has a font, no line is cut
// off at the bottom, no line is wider than the box, and in scripts that break lines at spaces
// no word is split across lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/driver/game_host.h"
#include "engine/assets/prefab.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sdl/atlas_glyph_metrics.h"
#include "engine/render/sdl/font_set.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "game/core/language_manager.h"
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

TEST(ScreenTextsFitTest, EveryLocalizedTemplateTextFitsItsBoxInEveryLanguage) {
  engine::FontSet fonts;
  if (!fonts.ok()) GTEST_SKIP() << "no fonts installed";
  const auto data = std::filesystem::temp_directory_path() / "lunchbox_screen_texts_fit_test";
  std::filesystem::remove_all(data);
  int measured = 0;
  {
    driver::HostOptions options;
    options.dataDir = data.string();
    driver::GameHost host(options);
    host.engine().Tick(1 / 60.0f);
    auto installed = engine::GlyphMetrics::Install(std::make_shared<engine::AtlasGlyphMetrics>(fonts));
    engine::GameObject* canvas = engine::CreateCanvasObject("FitCanvas", 100);
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root() / "Prefabs/UI")) {
      const std::string name = entry.path().stem().string();
      engine::GameObject* screen =
          engine::Resources::LoadPrefab("Prefabs/UI/" + name)->Instantiate(&canvas->transform());
      for (engine::Text* label : screen->GetComponentsInChildren<engine::Text>(true)) {
        auto* localized = label->gameObject().GetComponent<LocalizedText>();
        const std::string where = name + "/" + label->gameObject().name();
        if (!localized) {  // a number or a text the screen writes: its template text must fit too
          if (label->text.empty()) continue;
          EXPECT_EQ(Measure(*label, label->text, fonts).problem, "")
              << where << ": \"" << label->text << "\"";
          continue;
        }
        if (!localized->textKey.empty()) {
          ASSERT_TRUE(ScreenTexts::Find(localized->textKey, 1))
              << where << ": no text " << localized->textKey;
        }
        for (int language = 0; language < 12; ++language) {
          const std::string text = localized->TextIn(language);
          EXPECT_EQ(Measure(*label, text, fonts).problem, "")
              << where << " in " << DomainAbbreviationName(language) << ": \"" << text << "\"";
          ++measured;
        }
      }
      engine::DestroyImmediate(screen);
    }
    engine::DestroyImmediate(canvas);
  }
  std::filesystem::remove_all(data);
  EXPECT_GT(measured, 12 * 80);
}

}  // namespace
