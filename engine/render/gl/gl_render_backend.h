#pragma once
// The OpenGL 3.3 core renderer of the desktop build. Cameras draw their meshes lit by one
// directional light and an ambient term (flat colour or texture times colour, plus the
// material's emission), then sprites, particles and lines blended on top; overlays (the UI
// canvases, the advertisement card, debug text) draw over every camera in screen pixels.
// Needs a current GL 3.3 context for its whole life.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/types.h"
#include "engine/render/gl/gl_program.h"
#include "engine/render/render_backend.h"
#include "engine/render/sprite.h"

namespace engine {

class Material;

// A vertex of the unlit pass: position, texture coordinate, colour.
struct ColorVertex {
  Vector3 position;
  Vector2 uv;
  Color color;
};

// How a screen-space batch uses the clip rectangle and the stencil (UI masks).
struct ScreenDrawState {
  enum class Stencil { None, PushMask, PopMask };
  bool clipped = false;
  Vector4 clipRect{0, 0, 0, 0};  // pixels: x, y from the bottom left, width, height
  Stencil stencil = Stencil::None;
  int stencilRef = 0;  // drawn where the stencil equals this
  bool colorWrite = true;
};

class GLRenderBackend : public RenderBackend {
 public:
  GLRenderBackend();
  ~GLRenderBackend() override;

  void BeginFrame(int width, int height) override;
  void DrawCamera(const CameraView& view) override;
  void DrawOverlays() override;
  void EndFrame() override;

  // The scene's light: the direction it travels, its colour, and the ambient term.
  // A warm key light from above and a little in front, a sky ambient from above and a warmer,
  // darker bounce from below.
  Vector3 lightDirection = glm::normalize(Vector3(-0.3f, -1.0f, 0.6f));
  Color lightColor{0.68f, 0.62f, 0.52f, 1};
  Color ambientColor{0.52f, 0.53f, 0.58f, 1};
  Color groundAmbientColor{0.42f, 0.36f, 0.32f, 1};
  float wrapLighting = 0.3f;  // 0: plain Lambert
  // Darkening towards the window's edges of what the cameras draw (0: none): their meshes,
  // sprites, particles and lines take it in their shading, a camera's plain background does
  // not; the screens over them take none.
  float vignetteStrength = 0;

  // Overlays draw after every camera, in the order they were added.
  int AddOverlay(std::function<void(GLRenderBackend&)> draw);
  void RemoveOverlay(int id);

  // Screen-space drawing for overlays: pixels, origin at the bottom left.
  void DrawScreenTriangles(const std::vector<ColorVertex>& vertices, const std::vector<uint32_t>& indices,
                           const std::shared_ptr<Texture>& texture, const ScreenDrawState& state = {});
  void DrawScreenRect(const Vector4& rect, const Color& color,
                      const std::shared_ptr<Texture>& texture = nullptr);

  // The picture drawn so far, RGBA with the top row first.
  std::vector<uint8_t> ReadPixels() const;
  int width() const { return width_; }
  int height() const { return height_; }
  int drawCalls() const { return drawCalls_; }

 private:
  struct GpuMesh {
    GLuint vao = 0, vbo = 0, ibo = 0;
    long lastUsed = 0;
  };
  struct GpuTexture {
    std::weak_ptr<Texture> source;
    uint64_t revision = 0;
    int width = 0, height = 0;
    bool coverage = false;  // one channel, read as white with that alpha
    GLuint id = 0;
    long lastUsed = 0;
  };
  const GpuMesh& MeshFor(const Mesh& mesh);
  GLuint TextureFor(const std::shared_ptr<Texture>& texture);
  void Upload(Texture& texture, GpuTexture& gpu);
  void UploadRows(const Texture& texture, int begin, int end);
  void UploadWithMipmaps(const Texture& texture);
  void Evict();
  void DrawMesh(const DrawItem& item);
  void DrawSprite(const DrawItem& item, const CameraView& view);
  void DrawParticles(const DrawItem& item, const CameraView& view);
  void DrawLine(const DrawItem& item, const CameraView& view);
  void DrawBlendedItem(const DrawItem& item, const CameraView& view);
  struct LitUniforms {
    GLint model, viewProjection, normalMatrix, textureST, color, unlit, emission;
    GLint lightDirection, lightColor, ambient, groundAmbient, wrap;
  };
  struct VignetteUniforms {
    GLint perPixel, strength;
  };
  struct LitProgram {
    explicit LitProgram(bool textured);
    GLProgram program;
    LitUniforms uniforms;
    VignetteUniforms vignette;
  };
  static VignetteUniforms VignetteUniformsOf(const GLProgram& program);
  void SetVignette(GLProgram& program, const VignetteUniforms& uniforms, float strength);
  void SetCameraUniforms(const CameraView& view);
  void DrawColored(const std::vector<ColorVertex>& vertices, const std::vector<uint32_t>& indices,
                   const Matrix4& mvp, const std::shared_ptr<Texture>& texture);
  static std::shared_ptr<Texture> MaterialTexture(const Material* material);

  LitProgram litTextured_, litPlain_;
  GLProgram unlit_;
  GLint unlitMvp_;
  VignetteUniforms unlitVignette_;
  GLuint dynamicVao_ = 0, dynamicVbo_ = 0, dynamicIbo_ = 0;
  std::shared_ptr<Texture> white_;
  std::shared_ptr<Texture> dot_;  // soft round particle
  std::map<uint64_t, GpuMesh> meshes_;
  std::map<const Texture*, GpuTexture> textures_;
  std::vector<std::pair<int, std::function<void(GLRenderBackend&)>>> overlays_;
  int nextOverlay_ = 1;
  long frame_ = 0;
  int width_ = 0, height_ = 0;
  int drawCalls_ = 0;
};

}  // namespace engine
