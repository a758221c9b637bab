#pragma once
// A small scene for looking at the renderer: a lit box on a floor with a ball, a roll, a
// line, a sprite and a particle fountain, under a camera, and one line of text in each of the twelve
// interface languages drawn over it. Screenshot tests and the render benchmark use it.
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace desktop {

class DesktopApp;

// One sample line per interface language, in the languages' order (Chinese, English,
// Traditional Chinese, Vietnamese, Russian, Korean, German, Thai, Japanese, Indonesian,
// Spanish, French).
const std::vector<std::string>& LanguageSampleLines();

struct TestScene {
  engine::GameObject* camera = nullptr;
  engine::GameObject* box = nullptr;
};
// Builds the scene in the engine's active scene.
TestScene BuildTestScene();
// Draws the language lines over the scene from the top of the window; returns the overlay id.
int AddLanguageOverlay(DesktopApp& app);
// The same lines drawn glyph by glyph from a glyph atlas (the way UI texts draw), starting at
// `topFraction` of the window's height from the bottom.
int AddLanguageGlyphOverlay(DesktopApp& app, float topFraction);

}  // namespace desktop
