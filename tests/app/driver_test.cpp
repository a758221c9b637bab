// The headless driver's own commands.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/driver/inspect.h"
#include "engine/assets/component_registry.h"
#include "engine/core/engine.h"
#include "engine/platform/clock.h"
#include "support/harness.h"

using testing_support::Harness;

namespace {

// A screen-like component whose declared fields name objects of its tree.
struct FieldPanel : engine::Component {
  // Panel.closeButton and Panel.title resolve through these two kinds of reference: one holds an
  // object itself, the other a component, whose object is then meant.
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::Transform> title;
  // Declared but never assigned, so a path through it fails with a different message from that of
  // an undeclared field.
  engine::Ref<engine::GameObject> unset;
  // Declared but no object reference: a path through it gets the same error as a name that is not
  // declared at all.
  int count = 0;
  ENGINE_FIELDS(FieldPanel, closeButton, title, unset, count)
};
ENGINE_REGISTER_COMPONENT(FieldPanel);

// Gives the message of the CommandError that the line raises, or an empty string if it runs
// through, so a comparison with an expected message also fails when nothing was refused. Other
// exceptions pass on to the test.
std::string ErrorOf(Harness& h, const std::string& line) {
  try {
    h.Run(line);
  } catch (const driver::CommandError& e) {
    return e.what();
  }
  return "";
}

}  // namespace

TEST(DriverTest, FramesAndWaitAdvanceWholeFrames) {
  Harness h;
  // At 60 frames a second, 0.5 s is 30 frames, which with the first 30 makes 60. Run adds no
  // start-up frame of its own, unlike RunScript.
  h.Run("frames 30\nwait 0.5");
  EXPECT_EQ(engine::Time::frameCount(), 60);
}

TEST(DriverTest, PrintTellsActiveStateAndExpectChecksIt) {
  Harness h;
  auto* root = engine::GameObject::Create("Root Object");
  auto* child = engine::GameObject::Create("Child", &root->transform());
  child->SetActive(false);
  // Only the part with a space needs quotes, and the answer shows the path without them.
  EXPECT_EQ(h.Output("print \"Root Object\"/Child"), "Root Object/Child: inactive\n");
  h.Run("expect \"Root Object\" active");
  EXPECT_THROW(h.Run("expect \"Root Object\"/Child active"), driver::CommandError);
  EXPECT_THROW(h.Run("print Missing/Path"), driver::CommandError);
}

TEST(DriverTest, UnknownCommandAndBadArgumentsAreErrors) {
  Harness h;
  EXPECT_THROW(h.Run("jump 3"), driver::CommandError);
  EXPECT_THROW(h.Run("frames many"), driver::CommandError);
  EXPECT_NO_THROW(h.Run("# a comment\n\n"));
}

TEST(DriverTest, ClockSetsTheWallClock) {
  Harness h;
  h.Run("clock 2026-03-01 08:30:00");
  auto local = engine::Clock::Local();
  EXPECT_EQ(local.year, 2026);
  EXPECT_EQ(local.month, 3);
  EXPECT_EQ(local.hour, 8);
  // The clock is global, so the time set here is given up before other tests in the process read
  // it.
  engine::Clock::UseSystemClock();
}

TEST(DriverTest, ClockRefusesTimesThatDoNotExistAndLeavesTheClockAlone) {
  Harness h;
  h.Run("clock 2026-03-01 08:30:00");
  // The reference for the check after the loop: a refused command must not have moved the clock
  // even partly.
  const int64_t set = engine::Clock::UnixSeconds();
  for (const char* line :
       {"clock 2026-02-30 10:00:00", "clock 2026-13-01 10:00:00", "clock 2026-00-10 10:00:00",
        "clock 2025-02-29 10:00:00", "clock 2026-06-01 24:00:00", "clock 2026-06-01 10:60:00",
        "clock 2026-06-01 10:00:61", "clock -2147483648-01-01 00:00:00", "clock 99999999999-01-01 00:00:00",
        "clock 1969-12-31 23:59:59", "clock 2026-6-1 10:00:00", "clock 2026-06-01 10:00:00x",
        "clock 2026-06-01 +10:00:00"}) {
    std::string error = ErrorOf(h, line);
    // Either message will do, for malformed text such as 2026-6-1 or a well-formed date that does
    // not exist such as 2026-02-30. Calling rfind with position 0 tests for a prefix.
    EXPECT_TRUE(error.rfind("not a time: ", 0) == 0 || error.rfind("no such local time: ", 0) == 0)
        << line << " -> \"" << error << "\"";
  }
  EXPECT_EQ(engine::Clock::UnixSeconds(), set);
  // A leap day that exists is accepted, the counterpart of 2025-02-29 above.
  h.Run("clock 2024-02-29 23:59:59");
  EXPECT_EQ(engine::Clock::Local().day, 29);
  engine::Clock::UseSystemClock();
}

TEST(DriverTest, PrintOfAMissingPathIsAnErrorLineOfItsOwn) {
  std::ostringstream out;
  engine::Engine engine;
  driver::Driver d(out);
  std::istringstream script("print Missing/Path\n");
  // RunScript turns a command's error into a printed line and a result of 1, where the harness's
  // Run lets the exception through.
  EXPECT_EQ(d.RunScript(script), 1);
  EXPECT_EQ(out.str(), "error: no object at Missing/Path (line 1)\n");
}

TEST(DriverTest, ScriptStopsAtFirstErrorWithOneLine) {
  std::ostringstream out;
  engine::Engine engine;
  driver::Driver d(out);
  std::istringstream script("frames 1\nnope\nframes 1\n");
  EXPECT_EQ(d.RunScript(script), 1);
  EXPECT_EQ(out.str(), "error: unknown command \"nope\" (line 2)\n");
  // Had the script gone on past the bad line, its last command would have made this 3.
  EXPECT_EQ(engine::Time::frameCount(), 2) << "the start-up frame, then frames 1";
}

TEST(DriverTest, ScriptsFirstCommandRunsAfterTheStartUpFrame) {
  struct Starter : engine::Component {
    // Start needs a frame to run in, so the probe is still active if the first command comes
    // before any frame.
    void Start() override { gameObject().SetActive(false); }
  };
  std::ostringstream out;
  engine::Engine engine;
  engine::GameObject::Create("Probe")->AddComponent<Starter>();
  driver::Driver d(out);
  std::istringstream script("print Probe\n");
  ASSERT_EQ(d.RunScript(script), 0) << out.str();
  EXPECT_EQ(out.str(), "Probe: inactive\n") << "the first command sees what Start did";
  EXPECT_EQ(engine::Time::frameCount(), 1);
}

TEST(DriverTest, NumbersThatAreNotFiniteOrOutOfRangeAreClearErrors) {
  Harness h;
  struct Case {
    const char* line;
    const char* says;
  };
  // The position of the bad value picks the message: in drag the first four numbers are
  // coordinates and the fifth is seconds, so nan gives a different error in third place than in
  // fifth.
  for (const Case& c :
       {Case{"wait nan", "not a number of seconds"}, Case{"wait inf", "not a number of seconds"},
        Case{"wait 1e300", "not a number of seconds"}, Case{"wait -1", "not a number of seconds"},
        Case{"wait soon", "not a number of seconds"}, Case{"drag 0 0 nan 0 1", "not a screen coordinate"},
        Case{"drag 0 0 1 1 nan", "not a number of seconds"},
        Case{"drag 0 0 1 1 1e300", "not a number of seconds"},
        Case{"drag 1e300 0 1 1 1", "not a screen coordinate"},
        Case{"tapworld inf 5", "not a screen coordinate"}, Case{"frames 99999999999", "not a frame count"},
        Case{"frames -2", "not a frame count"}}) {
    std::string error = ErrorOf(h, c.line);
    EXPECT_NE(error.find(c.says), std::string::npos) << c.line << " -> \"" << error << "\"";
  }
  EXPECT_EQ(engine::Time::frameCount(), 0) << "no bad number ran a frame";
  // Wait is called directly here, so the range check has to hold for callers that skip the command
  // text too.
  EXPECT_THROW(h.driver().Wait(std::nan("")), driver::CommandError);
  EXPECT_THROW(h.driver().Wait(1e300), driver::CommandError);
}

TEST(DriverTest, WrongNumberOfArgumentsShowsTheCommandsUsage) {
  Harness h;
  EXPECT_EQ(ErrorOf(h, "frames"), "usage: frames N");
  EXPECT_EQ(ErrorOf(h, "frames 1 2"), "usage: frames N");
  EXPECT_EQ(ErrorOf(h, "drag 1 2 3"), "usage: drag X1 Y1 X2 Y2 SECONDS");
  EXPECT_EQ(ErrorOf(h, "help me"), "usage: help");
  EXPECT_EQ(ErrorOf(h, "expect Root"), "usage: expect PATH VALUE");
}

TEST(DriverTest, HelpListsEveryCommandOnceWithItsUsage) {
  Harness h;
  std::string help = h.Output("help");
  std::set<std::string> listed;
  std::istringstream lines(help);
  // The first word of each help line is taken as the command's name.
  for (std::string line; std::getline(lines, line);) listed.insert(driver::SplitWords(line).front());
  for (const driver::CommandRow* row : driver::CommandTable()) {
    EXPECT_EQ(listed.count(row->name), 1u) << row->name;
    // The two spaces mark the end of the usage column, so a usage cut short or continued by
    // further arguments does not match.
    EXPECT_NE(help.find(row->usage() + "  "), std::string::npos) << row->usage();
  }
  // With the table's distinct names all found above, equal sizes mean that help prints no other
  // name.
  EXPECT_EQ(listed.size(), driver::CommandTable().size());
  // The loop above follows the table and cannot notice a command missing from it; these fixed
  // names can.
  for (const char* name :
       {"help", "frames", "wait", "tap", "drag", "print", "print-save", "print-state", "sdk"})
    EXPECT_EQ(listed.count(name), 1u) << name;
  EXPECT_NE(help.find("wait SECONDS"), std::string::npos) << help;
}

TEST(DriverTest, ScreenFieldPathNamesTheObjectTheFieldRefersTo) {
  Harness h;
  auto* panel = engine::GameObject::Create("Panel");
  auto* bg = engine::GameObject::Create("bg", &panel->transform());
  auto* close = engine::GameObject::Create("close button", &bg->transform());
  auto* title = engine::GameObject::Create("Title", &bg->transform());
  auto* label = engine::GameObject::Create("Label", &title->transform());
  // An inactive object must still be found by path, and its state shows that print reached this
  // one.
  label->SetActive(false);
  auto* fields = panel->AddComponent<FieldPanel>();
  fields->closeButton = close;
  fields->title = &title->transform();
  // Comparing addresses proves that it is the same object, not just one of the same name.
  EXPECT_EQ(&driver::FindObject("Panel.closeButton"), close);
  EXPECT_EQ(&driver::FindObject("Panel.title"), title) << "a component field names its object";
  // A field can be followed by child names: this reaches Panel/bg/Title/Label without naming bg,
  // and print repeats the path as it was given.
  EXPECT_EQ(h.Output("print Panel.title/Label"), "Panel.title/Label: inactive\n");
  EXPECT_EQ(ErrorOf(h, "print Panel.nothing"), "Panel declares no object field \"nothing\"");
  EXPECT_EQ(ErrorOf(h, "print Panel.count"), "Panel declares no object field \"count\"");
  EXPECT_EQ(ErrorOf(h, "print Panel.unset"), "Panel.unset refers to no object");
  // Without an object before the dot there are no fields to look in, so the whole path is reported
  // as missing.
  EXPECT_EQ(ErrorOf(h, "print Nobody.closeButton"), "no object at Nobody.closeButton");
  // A name with a dot that is an object's own name still wins.
  auto* dotted = engine::GameObject::Create("Panel.closeButton");
  // The same path led to the close button before this object existed, so whole names are matched
  // ahead of fields.
  EXPECT_EQ(&driver::FindObject("Panel.closeButton"), dotted);
}
