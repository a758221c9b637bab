/*
 * Fills the active scene with fixed shapes, a line, a sprite and seeded particles, and offers two
 * overlays that draw the same sample lines by different routes. One overlay hands whole lines to
 * the app's screen text; the other lays out its own quads from a glyph atlas. Both are callbacks
 * that the renderer runs later, so what they capture has to stay alive: the first holds a plain
 * reference to the app, the second shares ownership of its atlas.
 */
#include "app/desktop/test_scene.h"

#include "app/desktop/desktop_app.h"
#include "engine/assets/resources.h"
#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sdl/atlas_glyph_metrics.h"
#include "engine/render/sdl/glyph_atlas.h"
#include "engine/render/sprite_renderer.h"

namespace desktop {
namespace {

// Gives each shape a material of its own, so recolouring one leaves the others as they are.
engine::GameObject* AddShape(const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                             const engine::Vector3& at, const engine::Color& color) {
  auto* go = engine::GameObject::Create(name);
  go->transform().SetPosition(at);
  go->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
  auto material = std::make_shared<engine::Material>();
  material->name = name;
  material->color = color;
  go->AddComponent<engine::MeshRenderer>()->materials = {material};
  return go;
}

}  // namespace

const std::vector<std::string>& LanguageSampleLines() {
  static const std::vector<std::string> lines = {
      "简体中文：开始游戏，装满饭盒",      "English: Start the game",     "繁體中文：開始遊戲，裝滿飯盒",
      "Tiếng Việt: Bắt đầu trò chơi",      "Русский: Начать игру",        "한국어: 게임 시작하기",
      "Deutsch: Spiel starten, Größe",     "ภาษาไทย: เริ่มเกมใหม่ได้ที่นี่",      "日本語：ゲームを始める",
      "Bahasa Indonesia: Mulai permainan", "Español: ¿Empezar el juego?", "Français : Commencer la partie",
  };
  return lines;
}

TestScene BuildTestScene() {
  TestScene scene;
  scene.camera = engine::GameObject::Create("Main Camera");
  scene.camera->SetTag("MainCamera");
  scene.camera->transform().SetPosition({0, 3.2f, -6.5f});
  scene.camera->transform().SetEulerAngles({22, 0, 0});
  auto* camera = scene.camera->AddComponent<engine::Camera>();
  camera->backgroundColor = engine::Color(0.55f, 0.75f, 0.9f, 1);
  camera->fieldOfView = 50;

  AddShape("Floor", engine::Mesh::Plane(12, 12, 1), {0, -1, 0}, engine::Color(0.85f, 0.82f, 0.75f, 1));
  // Heights are chosen so that the shapes rest on the floor at -1: the box's centre at -0.4 less
  // half its height of 1.2, and the ball's at -0.55 less its radius of 0.45.
  scene.box = AddShape("Box", engine::Mesh::RoundedBox({2, 1.2f, 2}, 0.15f, 3), {0, -0.4f, 0.5f},
                       engine::Color(0.9f, 0.35f, 0.2f, 1));
  scene.box->transform().SetEulerAngles({0, 30, 0});
  AddShape("Ball", engine::Mesh::Sphere(0.45f), {1.9f, -0.55f, 0}, engine::Color(0.3f, 0.7f, 0.3f, 1));
  AddShape("Roll", engine::Mesh::Capsule(0.25f, 1.2f), {-1.9f, -0.4f, 0},
           engine::Color(0.95f, 0.9f, 0.6f, 1));
  auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
  line->SetPositions({{-2.5f, -0.9f, -1.5f}, {0, -0.9f, -2}, {2.5f, -0.9f, -1.5f}});
  line->startWidth = line->endWidth = 0.06f;
  line->startColor = engine::Color(0.2f, 0.3f, 0.9f, 1);
  line->endColor = engine::Color(0.9f, 0.2f, 0.6f, 1);

  auto* star = engine::GameObject::Create("Star");
  star->transform().SetPosition({-1.5f, 0.5f, -1.2f});
  auto* sprite = star->AddComponent<engine::SpriteRenderer>();
  sprite->sprite = engine::Resources::Load<engine::Sprite>("Image/UI/icon_star");

  auto* sparks = engine::GameObject::Create("Sparks");
  sparks->transform().SetPosition({1.2f, -0.2f, -1.4f});
  // Kept inactive while the settings are filled in, so that the system comes to life with all of
  // them, the seed included.
  sparks->SetActive(false);
  auto* ps = sparks->AddComponent<engine::ParticleSystem>();
  ps->startColor = engine::Color(1, 0.85f, 0.2f, 1);
  ps->startSize = 0.18f;
  ps->startSpeed = 2;
  ps->startLifetime = 1.2f;
  ps->gravityModifier = 0.25f;
  // With a lifetime of 1.2 seconds this calls for about 72 sparks at once after the fountain has
  // filled.
  ps->emissionRate = 60;
  // The fixed seed takes effect only with automatic seeding off; it keeps the sparks repeatable
  // between runs.
  ps->useAutoRandomSeed = false;
  ps->randomSeed = 7;
  sparks->SetActive(true);
  return scene;
}

int AddLanguageOverlay(DesktopApp& app) {
  return app.renderer().AddOverlay([&app](engine::GLRenderBackend& r) {
    // Text scales with the window but stays at 12 or more: a height of 1920 gives 48, while 400
    // would give 10 and is raised to 12.
    const int size = std::max(12, r.height() / 40);
    float top = static_cast<float>(r.height()) - size * 0.6f;
    for (const auto& line : LanguageSampleLines()) {
      engine::Vector2 s =
          app.text().Draw(r, line, size * 0.6f, top, size, engine::Color(0.05f, 0.05f, 0.1f, 1));
      // Screen y grows upwards, so the next line lies lower. A line that measures shorter than the
      // text size still takes up the full size, plus a gap of 2 pixels.
      top -= std::max(s.y, static_cast<float>(size)) + 2;
    }
  });
}

int AddLanguageGlyphOverlay(DesktopApp& app, float topFraction) {
  // Made once per call and owned by the callback, so glyphs are not rebuilt for each frame.
  auto atlas = std::make_shared<engine::GlyphAtlas>(app.fonts(), engine::AtlasGlyphMetrics::kLargestAtlas);
  return app.renderer().AddOverlay([atlas, topFraction](engine::GLRenderBackend& r) {
    const int size = std::max(12, r.height() / 40);
    const engine::Color ink(0.1f, 0.05f, 0.3f, 1);
    std::vector<engine::ColorVertex> vertices;
    std::vector<uint32_t> indices;
    // The first baseline lies one text size below the requested height: 0.5 of 1920 with size 48
    // gives 912.
    float baseline = static_cast<float>(r.height()) * topFraction - size;
    for (const auto& line : LanguageSampleLines()) {
      float pen = size * 0.6f;
      for (char32_t c : engine::FontSet::Decode(line)) {
        const auto& g = atlas->Get(c, size);
        // A glyph without width, such as a space, adds no quad but still moves the pen.
        if (g.max.x > g.min.x) {
          auto base = static_cast<uint32_t>(vertices.size());
          float x0 = pen + g.min.x, x1 = pen + g.max.x, y0 = baseline + g.min.y, y1 = baseline + g.max.y;
          vertices.push_back({{x0, y0, 0}, {g.uvMin.x, g.uvMin.y}, ink});
          vertices.push_back({{x1, y0, 0}, {g.uvMax.x, g.uvMin.y}, ink});
          vertices.push_back({{x1, y1, 0}, {g.uvMax.x, g.uvMax.y}, ink});
          vertices.push_back({{x0, y1, 0}, {g.uvMin.x, g.uvMax.y}, ink});
          // Two triangles share the quad's diagonal: with base 4 they are 4, 5, 6 and 4, 6, 7.
          indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
        pen += g.advance;
      }
      baseline -= atlas->fonts().LineHeight(size);
    }
    // One draw covers all lines, with the texture fetched after the loop has requested every
    // glyph.
    r.DrawScreenTriangles(vertices, indices, atlas->texture());
  });
}

}  // namespace desktop
