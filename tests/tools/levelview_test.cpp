// The level viewer as a designer runs it: the picture of a level shows what play shows below
// the box, the dishes and foods of a drag-mode level's tray as well as a click-mode level's
// food slider. Needs the desktop build and a display (CI: Xvfb).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "support/harness.h"
#include "support/program_run.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramLog;
using testing_support::RunProgram;

int ColourDistance(const uint8_t* a, const uint8_t* b) {
  return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

// The share of the picture's lower half (every other pixel of every other row) that differs
// clearly from its top left pixel, the background.
double LowerHalfInk(const engine::Texture& image) {
  int inked = 0, seen = 0;
  for (int y = image.height / 2; y < image.height; y += 2)
    for (int x = 0; x < image.width; x += 2, ++seen)
      if (ColourDistance(&image.rgba[(static_cast<size_t>(y) * image.width + x) * 4], image.rgba.data()) > 30)
        ++inked;
  return seen ? static_cast<double>(inked) / seen : 0;
}

TEST(LevelViewTest, ThePictureShowsTheTrayOfADragLevelAndTheSliderOfAClickLevel) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  const fs::path levelview = fs::path(LUNCHBOX_BINARY_DIR) / "tools/levelview";
  if (!fs::exists(levelview)) GTEST_SKIP() << "levelview is not built";
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);  // as the desktop tests run
  const fs::path dir = testing_support::MakeTempDir("levelview");
  const struct {
    int level;
    const char* what;
  } cases[] = {{25, "drag mode: two dishes and a loose food on the tray"},
               {1, "click mode: dishes on the slider"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path shot = dir / ("Level" + std::to_string(c.level) + ".png");
    testing_support::ProgramRun run = RunProgram(
        levelview, "--level " + std::to_string(c.level) + " --out " + shot.string(), ProgramLog::kKept);
    if (run.out.find("needs the desktop build") != std::string::npos) GTEST_SKIP() << "not a desktop build";
    EXPECT_EQ(run.status, 0) << run.out;
    std::ifstream in(shot, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto picture = engine::Sprite::FromPngBytes(bytes, shot.string());
    ASSERT_NE(picture, nullptr) << run.out;
    EXPECT_GT(LowerHalfInk(*picture->texture), 0.05) << "nothing drawn below the box in " << shot;
  }
  fs::remove_all(dir);
}

}  // namespace
