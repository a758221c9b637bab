// The settings pop-up's language drop-down relabels every open screen at once: the rows of the
// localised text table and the game's own screen texts alike, while labels that a screen's code
// has written keep what the code wrote.
#include <gtest/gtest.h>

#include <string>

#include "app/driver/inspect.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"
#include "game/core/data_mgr.h"
#include "game/core/ui_manager.h"
#include "game/menus/localized_text.h"
#include "support/harness.h"

using testing_support::Harness;

namespace {

// Counts the language-following labels of the shown screens but `written` (a label the code
// wrote), and reports those that do not show their text in `language`.
int CountLabels(int language, const engine::Text* written, std::string& report) {
  int labels = 0;
  for (auto& [name, screen] : UIManager::Instance()->uis) {
    if (!screen || !screen->gameObject().activeInHierarchy()) continue;
    for (LocalizedText* localized : screen->gameObject().GetComponentsInChildren<LocalizedText>()) {
      const auto* label = localized->gameObject().GetComponent<engine::Text>();
      if (label == written) continue;
      ++labels;
      const std::string shown = label->text;
      if (shown != localized->TextIn(language))
        report += name + "/" + localized->gameObject().name() + " shows \"" + shown + "\"\n";
    }
  }
  return labels;
}

TEST(LanguageSwitchTest, TheDropDownRelabelsEveryOpenScreenAtOnce) {
  Harness h;
  h.Run("frames 3\nopen UISignIn\nwait 0.6\nopen UISetting\nwait 0.6");
  auto* code = driver::FindObject("UISignIn/BG/Days/Day2/txtAmount").GetComponent<engine::Text>();
  code->text = "???";  // as a screen writes a label of its own
  struct Case {
    int option;
    const char* music;  // the settings caption
    const char* play;   // the home screen's start button
  };
  for (const Case& c : {Case{8, "音楽", "プレイ"}, Case{6, "Musik", "SPIELEN"}, Case{7, "เพลง", "เล่น"}}) {
    SCOPED_TRACE(c.option);
    h.Run("choose " + std::to_string(c.option) + " UISetting.dropdownLanguage");
    EXPECT_EQ(DataMgr::playerData.curLanguage, c.option);
    std::string report;
    EXPECT_GE(CountLabels(c.option, code, report), 25);
    EXPECT_EQ(report, "");
    EXPECT_EQ(h.Output("print UISetting/BG/toggleMusicRow/caption"),
              std::string("UISetting/BG/toggleMusicRow/caption: ") + c.music + "\n");
    EXPECT_EQ(h.Output("print UIStart/btnStart/txtStart"),
              std::string("UIStart/btnStart/txtStart: ") + c.play + "\n");
    EXPECT_EQ(code->text, "???");
  }
}

}  // namespace
