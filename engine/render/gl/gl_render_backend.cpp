/*
 * Draws frames with OpenGL: meshes through two lit programs, and sprites, particles, lines and
 * screen overlays through one unlit program fed from a shared streaming buffer. A frame runs from
 * BeginFrame through DrawCamera for each view and then DrawOverlays to EndFrame. Meshes and
 * textures are uploaded when a draw first needs them, stamped with the frame number on each use,
 * and deleted by EndFrame once they have gone unused for long enough. The draw functions share
 * GL's global state, so several of them set or restore masks, culling and tests for whatever comes
 * next.
 */
#include "engine/render/gl/gl_render_backend.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"
#include "engine/render/gl/gl_shaders.h"
#include "engine/render/gl/mip_level.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// About five seconds at 60 frames per second. Something last used in frame 100 is deleted at the
// end of frame 401.
constexpr long kEvictAfterFrames = 300;

std::shared_ptr<Texture> SolidTexture() {
  auto t = std::make_shared<Texture>();
  t->width = t->height = 1;
  t->rgba = {255, 255, 255, 255};
  t->name = "white";
  t->mipmaps = false;  // one texel: levels would only make sampling dearer
  return t;
}

// A round dot that fades towards its edge: the default look of a particle.
std::shared_ptr<Texture> DotTexture() {
  auto t = std::make_shared<Texture>();
  const int n = 32;
  t->width = t->height = n;
  t->name = "particle";
  t->rgba.resize(n * n * 4);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Texel centres are mapped to -1..1 on both axes: for x = 0 that is 0.5 / 32 * 2 - 1 =
      // -0.97.
      float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
      float a = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      uint8_t* p = &t->rgba[(y * n + x) * 4];
      p[0] = p[1] = p[2] = 255;
      // Doubling the falloff before capping it keeps the inner half of the radius opaque. At
      // distance 0.5 alpha is 255, at 0.75 it is 127, and from 1 outwards it is 0.
      p[3] = static_cast<uint8_t>(std::min(1.0f, a * 2) * 255);
    }
  return t;
}

Color Mul(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The corners go round the quad in order, and the two triangles share the diagonal from corner 0
// to corner 2. Indices are offset by the vertices already present, so many quads fit in one draw:
// the second one gets 4, 5, 6, 4, 6, 7.
void AddQuad(std::vector<ColorVertex>& v, std::vector<uint32_t>& idx, const Vector3 corners[4],
             const Vector2 uvs[4], const Color& color) {
  auto base = static_cast<uint32_t>(v.size());
  for (int i = 0; i < 4; ++i) v.push_back({corners[i], uvs[i], color});
  idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

// Our images keep their top row first; GL's first row is the bottom one, where v = 0.
std::vector<uint8_t> BottomRowsFirst(const Texture& texture, int begin, int end) {
  // Only rows begin to end are returned, packed from the start of the result. For rows 2 to 5 (end
  // excluded), row 4 lands first and row 2 last.
  const size_t row = static_cast<size_t>(texture.width) * texture.channels;
  std::vector<uint8_t> flipped(row * (end - begin));
  for (int y = begin; y < end; ++y) std::copy_n(&texture.rgba[y * row], row, &flipped[(end - 1 - y) * row]);
  return flipped;
}

}  // namespace

// Needs a current GL context, since the member initialisers already compile shaders and look up
// uniforms.
GLRenderBackend::GLRenderBackend()
    : litTextured_(true),
      litPlain_(false),
      unlit_(gl_shaders::kUnlitVertex, {gl_shaders::kFragmentPrelude, gl_shaders::kUnlitFragment}),
      unlitMvp_(unlit_.Location("uMvp")),
      unlitVignette_(VignetteUniformsOf(unlit_)),
      white_(SolidTexture()),
      dot_(DotTexture()) {
  // A sampler's unit is stored in its program, so setting it once is enough. The texture binds in
  // the draw functions rely on unit 0 staying the active one.
  for (GLProgram* program : {&litTextured_.program, &litPlain_.program, &unlit_}) {
    program->Use();
    GLProgram::Set(program->Location("uTexture"), 0);
  }
  glGenVertexArrays(1, &dynamicVao_);
  glGenBuffers(1, &dynamicVbo_);
  glGenBuffers(1, &dynamicIbo_);
  // The vertex array records the index buffer binding and, for each attribute, the vertex buffer
  // bound when its pointer is set. Both buffers therefore have to be bound before the attributes
  // are described.
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo_);
  const auto stride = static_cast<GLsizei>(sizeof(ColorVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(ColorVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColorVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(offsetof(ColorVertex, color)));
  glBindVertexArray(0);
}

// The context must still be current here, and also while the program members are destroyed after
// this body.
GLRenderBackend::~GLRenderBackend() {
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
  glDeleteVertexArrays(1, &dynamicVao_);
  glDeleteBuffers(1, &dynamicVbo_);
  glDeleteBuffers(1, &dynamicIbo_);
}

int GLRenderBackend::AddOverlay(std::function<void(GLRenderBackend&)> draw) {
  overlays_.emplace_back(nextOverlay_, std::move(draw));
  // Ids only count up, so the id of a removed overlay is not handed out again.
  return nextOverlay_++;
}

void GLRenderBackend::RemoveOverlay(int id) {
  std::erase_if(overlays_, [id](auto& o) { return o.first == id; });
}

GLRenderBackend::VignetteUniforms GLRenderBackend::VignetteUniformsOf(const GLProgram& program) {
  return {program.Location("uVignettePerPixel"), program.Location("uVignetteStrength")};
}

// Both variants come from the same sources; the define between prelude and body selects the
// textured one. The uniform locations are read from the program, so it must be declared ahead of
// them in the struct for it to be initialised first.
GLRenderBackend::LitProgram::LitProgram(bool textured)
    : program(gl_shaders::kLitVertex,
              {gl_shaders::kFragmentPrelude, textured ? gl_shaders::kTexturedDefine : "",
               gl_shaders::kLitFragment}),
      uniforms{.model = program.Location("uModel"),
               .viewProjection = program.Location("uViewProjection"),
               .normalMatrix = program.Location("uNormalMatrix"),
               .textureST = program.Location("uTextureST"),
               .color = program.Location("uColor"),
               .unlit = program.Location("uUnlit"),
               .emission = program.Location("uEmission"),
               .lightDirection = program.Location("uLightDirection"),
               .lightColor = program.Location("uLightColor"),
               .ambient = program.Location("uAmbient"),
               .groundAmbient = program.Location("uGroundAmbient"),
               .wrap = program.Location("uWrap")},
      vignette(VignetteUniformsOf(program)) {}

void GLRenderBackend::SetVignette(GLProgram& program, const VignetteUniforms& uniforms, float strength) {
  program.Use();
  // Needs the Use above, as uniforms go to the program in use.
  GLProgram::Set(uniforms.strength, strength);
  // One over the window size turns a pixel position into a fraction of the whole window, so the
  // vignette spans the window and not a single camera's viewport. A width of 800 gives 0.00125.
  // The lower bound of 1 avoids dividing by zero for an empty window.
  GLProgram::Set(uniforms.perPixel, Vector2(1.0f / static_cast<float>(std::max(width_, 1)),
                                            1.0f / static_cast<float>(std::max(height_, 1))));
}

// Per camera: its view, the light, and the vignette, which the 3D picture takes in its own
// shading (the same colours as a darkening pass over it, without the pass).
void GLRenderBackend::SetCameraUniforms(const CameraView& view) {
  const float vignette = std::max(vignetteStrength, 0.0f);
  SetVignette(unlit_, unlitVignette_, vignette);
  for (LitProgram* lit : {&litTextured_, &litPlain_}) {
    // Leaves this program in use, which the Set calls below depend on.
    SetVignette(lit->program, lit->vignette, vignette);
    const LitUniforms& u = lit->uniforms;
    GLProgram::Set(u.viewProjection, view.projection * view.view);
    // The direction may have any length except zero, which cannot be normalised.
    GLProgram::Set(u.lightDirection, glm::normalize(lightDirection));
    GLProgram::Set(u.lightColor, lightColor);
    GLProgram::Set(u.ambient, ambientColor);
    GLProgram::Set(u.groundAmbient, groundAmbientColor);
    GLProgram::Set(u.wrap, wrapLighting);
  }
}

void GLRenderBackend::BeginFrame(int width, int height) {
  // The frame number stamps every mesh and texture used from here on, and Evict measures their age
  // against it.
  ++frame_;
  drawCalls_ = 0;
  width_ = width;
  height_ = height;
  glViewport(0, 0, width, height);
  // glClear obeys the scissor box and the colour, depth and stencil masks, so whatever the last
  // frame left in them has to be undone before the clear.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  glClearColor(0, 0, 0, 1);
  // The overlays' masks count up from this clean stencil: the cameras draw with the stencil
  // test off, so nothing writes it before them. (Clearing it again once the scene is drawn
  // would cost a software rasteriser a pass over every sample of the window.)
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLRenderBackend::EndFrame() {
  // Runs after the drawing, so whatever this frame used carries the current frame number and is
  // not deleted for its age.
  Evict();
  glBindVertexArray(0);
}

// Opaque items are drawn first with depth writes on, then the blended ones over them. The blended
// items test depth but do not write it, so they are hidden behind opaque surfaces without hiding
// each other, and among themselves the order of view.blended decides what lies on top.
void GLRenderBackend::DrawCamera(const CameraView& view) {
  SetCameraUniforms(view);
  const Vector4& vp = view.viewport;
  glViewport(static_cast<GLint>(vp.x), static_cast<GLint>(vp.y), static_cast<GLsizei>(vp.z),
             static_cast<GLsizei>(vp.w));
  // A clear ignores the viewport. Without the scissor, a camera covering part of the window would
  // wipe the pictures of the cameras drawn before it.
  glEnable(GL_SCISSOR_TEST);
  glScissor(static_cast<GLint>(vp.x), static_cast<GLint>(vp.y), static_cast<GLsizei>(vp.z),
            static_cast<GLsizei>(vp.w));
  // With depth writes off, the depth clear below would do nothing.
  glDepthMask(GL_TRUE);
  if (view.camera->clearFlags == Camera::ClearFlags::SolidColor) {
    const Color& bg = view.camera->backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  } else if (view.camera->clearFlags == Camera::ClearFlags::Depth) {
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);  // the stencil stays clean for the overlays' masks
  for (const DrawItem& item : view.opaque) DrawMesh(item);

  glEnable(GL_BLEND);
  // Alpha takes a factor of one for the source so that it is not multiplied by itself.
  // Half-transparent over opaque gives 0.5 + 1 * 0.5 = 1; the colour factors would give 0.25 + 0.5
  // = 0.75 and leave the target partly see-through.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  for (const DrawItem& item : view.blended) DrawBlendedItem(item, view);
  glDepthMask(GL_TRUE);
  glDisable(GL_CULL_FACE);
  glFrontFace(GL_CCW);
}

// Kinds may alternate in the blended list, so each case sets culling for itself. Sprites,
// particles and lines are flat and have to show from both sides, also when a transform mirrors
// them.
void GLRenderBackend::DrawBlendedItem(const DrawItem& item, const CameraView& view) {
  switch (item.kind) {
    case DrawItem::Kind::Mesh:
      glEnable(GL_CULL_FACE);
      return DrawMesh(item);
    case DrawItem::Kind::Sprite:
      glDisable(GL_CULL_FACE);
      return DrawSprite(item, view);
    case DrawItem::Kind::Particles:
      glDisable(GL_CULL_FACE);
      return DrawParticles(item, view);
    case DrawItem::Kind::Line:
      glDisable(GL_CULL_FACE);
      return DrawLine(item, view);
  }
}

std::shared_ptr<Texture> GLRenderBackend::MaterialTexture(const Material* material) {
  return material ? material->texture : nullptr;
}

// Both the mesh and the material must be set: unlike particles and lines, a mesh has no fallback
// look.
void GLRenderBackend::DrawMesh(const DrawItem& item) {
  const Material& m = *item.material;
  const GpuMesh& gpu = MeshFor(*item.mesh);
  // Triangles wind clockwise seen from the front; a mirroring transform turns that around.
  glFrontFace(glm::determinant(item.model) < 0 ? GL_CCW : GL_CW);
  // A material without a texture takes the program that samples none.
  const LitProgram& lit = m.texture ? litTextured_ : litPlain_;
  lit.program.Use();
  const LitUniforms& u = lit.uniforms;
  GLProgram::Set(u.model, item.model);
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling. Where x
  // is stretched by 2, the x part of a normal has to shrink to 0.5.
  GLProgram::Set(u.normalMatrix, glm::transpose(glm::inverse(glm::mat3(item.model))));
  GLProgram::Set(u.textureST, Vector4(m.textureScale, m.textureOffset));
  GLProgram::Set(u.color, m.color);
  GLProgram::Set(u.unlit, m.unlit ? 1 : 0);
  GLProgram::Set(u.emission, m.emissionColor);
  if (m.texture) glBindTexture(GL_TEXTURE_2D, TextureFor(m.texture));
  glBindVertexArray(gpu.vao);
  Mesh::SubMesh sub = item.mesh->GetSubMesh(item.subMesh);
  // With an index buffer bound, the pointer argument is an offset in bytes: a submesh starting at
  // index 6 begins at byte 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(sub.indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<void*>(static_cast<uintptr_t>(sub.indexStart) * sizeof(uint32_t)));
  ++drawCalls_;
}

// The renderer's sprite and the sprite's texture must both be set. The item's material plays no
// part; the tint is the renderer's own colour.
void GLRenderBackend::DrawSprite(const DrawItem& item, const CameraView& view) {
  auto& sr = static_cast<const SpriteRenderer&>(*item.renderer);
  const Sprite& sprite = *sr.sprite;
  const Texture& tex = *sprite.texture;
  Vector2 half = sr.size() * 0.5f;
  // The sprite's rectangle is in texels with y counted up from the bottom of the image, matching
  // the flipped upload. A rect starting at x = 32 and 32 wide in a 128-wide texture gives u from
  // 0.25 to 0.5. An image without a size takes the full range instead of dividing by zero.
  float u0 = tex.width ? sprite.rect.x / tex.width : 0,
        u1 = tex.width ? (sprite.rect.x + sprite.rect.z) / tex.width : 1;
  float v0 = tex.height ? sprite.rect.y / tex.height : 0,
        v1 = tex.height ? (sprite.rect.y + sprite.rect.w) / tex.height : 1;
  // Swapping the texture coordinates mirrors the picture while the quad stays where it is.
  if (sr.flipX) std::swap(u0, u1);
  if (sr.flipY) std::swap(v0, v1);
  const Vector3 corners[4] = {
      {-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
  const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  std::vector<ColorVertex> v;
  std::vector<uint32_t> idx;
  AddQuad(v, idx, corners, uvs, sr.color);
  DrawColored(v, idx, view.projection * view.view * item.model, sprite.texture);
}

void GLRenderBackend::DrawParticles(const DrawItem& item, const CameraView& view) {
  auto& ps = static_cast<const ParticleSystem&>(*item.renderer);
  Matrix4 cameraToWorld = glm::inverse(view.view);
  // The first two columns of the camera's world matrix are its right and up axes; quads spanned by
  // them face the camera however it is turned.
  Vector3 right = glm::normalize(Vector3(cameraToWorld[0])), up = glm::normalize(Vector3(cameraToWorld[1]));
  Color tint = item.material ? item.material->color : Color::White();
  std::vector<ColorVertex> v;
  std::vector<uint32_t> idx;
  const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  for (const Particle& p : ps.particles()) {
    // Only the centre goes through the item's transform. The corners are added in world space, so
    // a particle's size is in world units and the object's scale does not change it.
    Vector3 c = Vector3(item.model * Vector4(p.position, 1));
    Vector3 r = right * (p.size / 2), u = up * (p.size / 2);
    const Vector3 corners[4] = {c - r - u, c + r - u, c + r + u, c - r + u};
    AddQuad(v, idx, corners, uvs, Mul(p.color, tint));
  }
  auto texture = MaterialTexture(item.material);
  DrawColored(v, idx, view.projection * view.view, texture ? texture : dot_);
}

// Builds a ribbon with two vertices per point, widened at right angles to both the line and the
// view so that it turns towards the eye. All points share one draw. A single point makes no
// triangles, and DrawColored then skips it.
void GLRenderBackend::DrawLine(const DrawItem& item, const CameraView& view) {
  auto& lr = static_cast<const LineRenderer&>(*item.renderer);
  std::vector<Vector3> points = lr.WorldPositions();
  // Closing a line of two points would only retrace its one segment.
  if (lr.loop && points.size() > 2) points.push_back(points.front());
  Vector3 eye = Vector3(glm::inverse(view.view)[3]);
  Color tint = item.material ? item.material->color : Color::White();
  std::vector<ColorVertex> v;
  std::vector<uint32_t> idx;
  const size_t n = points.size();
  for (size_t i = 0; i < n; ++i) {
    // The direction at a point runs from its previous to its next neighbour, which smooths the
    // bends. An end point stands in for its own missing neighbour.
    Vector3 prev = points[i > 0 ? i - 1 : i], next = points[i + 1 < n ? i + 1 : i];
    Vector3 tangent = next - prev;
    // Neighbours that coincide give no direction, and normalising a zero vector would spread NaN
    // into the vertices. The fallback for side covers a segment pointing straight at the eye.
    if (glm::length(tangent) < 1e-6f) tangent = Vector3(1, 0, 0);
    Vector3 side = glm::cross(glm::normalize(tangent), eye - points[i]);
    side = glm::length(side) > 1e-6f ? glm::normalize(side) : Vector3(0, 1, 0);
    // Progress counts points, not distance. With three points and widths from 0.2 to 0.4, the
    // middle one has t = 0.5 and a half width of 0.15, however the points are spaced.
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
    float w = (lr.startWidth + (lr.endWidth - lr.startWidth) * t) / 2;
    Color c = Mul(Lerp(lr.startColor, lr.endColor, t), tint);
    v.push_back({points[i] - side * w, {t, 0}, c});
    v.push_back({points[i] + side * w, {t, 1}, c});
    if (i > 0) {
      auto b = static_cast<uint32_t>(2 * i);
      // Point i owns vertices 2i and 2i + 1. For i = 1 the segment's triangles are 0, 1, 3 and 0,
      // 3, 2.
      idx.insert(idx.end(), {b - 2, b - 1, b + 1, b - 2, b + 1, b});
    }
  }
  auto texture = MaterialTexture(item.material);
  DrawColored(v, idx, view.projection * view.view, texture ? texture : white_);
}

// Common end of everything drawn unlit. The vignette is whatever SetVignette last stored in the
// program: the camera's strength during DrawCamera, none during DrawOverlays.
void GLRenderBackend::DrawColored(const std::vector<ColorVertex>& vertices,
                                  const std::vector<uint32_t>& indices, const Matrix4& mvp,
                                  const std::shared_ptr<Texture>& texture) {
  if (indices.empty()) return;
  unlit_.Use();
  GLProgram::Set(unlitMvp_, mvp);
  glBindTexture(GL_TEXTURE_2D, TextureFor(texture ? texture : white_));
  glBindVertexArray(dynamicVao_);
  glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
  // Respecifying the whole buffer for each draw lets the driver supply fresh storage instead of
  // waiting until the GPU has finished with the previous contents.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColorVertex)),
               vertices.data(), GL_STREAM_DRAW);
  // Goes to the index buffer recorded in dynamicVao_, so the vertex array has to be bound by now.
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
               indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  ++drawCalls_;
}

void GLRenderBackend::DrawOverlays() {
  glViewport(0, 0, width_, height_);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  SetVignette(unlit_, unlitVignette_, 0);  // the screens stand over the vignette
  auto overlays = overlays_;               // an overlay may add or remove overlays
  // As the loop runs over a copy, an overlay removed by an earlier one is still called in this
  // pass, and one added now waits for the next.
  for (auto& [id, draw] : overlays) draw(*this);
  // Overlays may leave clipping and masking switched on, which would otherwise leak into later
  // drawing.
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GLRenderBackend::DrawScreenTriangles(const std::vector<ColorVertex>& vertices,
                                          const std::vector<uint32_t>& indices,
                                          const std::shared_ptr<Texture>& texture,
                                          const ScreenDrawState& state) {
  // Fully transparent triangles change no pixel (a full-screen image that only catches
  // touches): unless they mark the stencil, they are not drawn.
  if (state.stencil == ScreenDrawState::Stencil::None &&
      std::all_of(vertices.begin(), vertices.end(), [](const ColorVertex& v) { return v.color.a <= 0; }))
    return;
  if (state.clipped) {
    glEnable(GL_SCISSOR_TEST);
    // The clip rectangle is in window pixels from the bottom left. A negative size becomes 0, as
    // glScissor rejects it with an error and would keep the old box.
    glScissor(static_cast<GLint>(std::floor(state.clipRect.x)),
              static_cast<GLint>(std::floor(state.clipRect.y)),
              static_cast<GLsizei>(std::max(0.0f, std::ceil(state.clipRect.z))),
              static_cast<GLsizei>(std::max(0.0f, std::ceil(state.clipRect.w))));
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  using S = ScreenDrawState::Stencil;
  // The stencil holds how many masks cover a pixel, and drawing passes only where that equals
  // stencilRef. A mask pushed with 0 raises its pixels to 1, its contents draw with 1, and a
  // nested push with 1 raises them to 2. A pop takes the value its push left, so 1 goes back to 0.
  if (state.stencil == S::None && state.stencilRef == 0) {
    glDisable(GL_STENCIL_TEST);
  } else {
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, state.stencilRef, 0xFF);
    GLenum op = state.stencil == S::PushMask ? GL_INCR : state.stencil == S::PopMask ? GL_DECR : GL_KEEP;
    glStencilOp(GL_KEEP, GL_KEEP, op);
  }
  // With colour writes off, a mask can mark the stencil without being seen.
  GLboolean write = state.colorWrite ? GL_TRUE : GL_FALSE;
  glColorMask(write, write, write, write);
  Matrix4 screen =
      glm::ortho(0.0f, static_cast<float>(width_), 0.0f, static_cast<float>(height_), -1.0f, 1.0f);
  // Overlays draw in their order whatever their vertices' z (a UI object may stand at any
  // depth): z is flattened instead of clipped.
  screen[2][2] = 0;
  screen[3][2] = 0;
  DrawColored(vertices, indices, screen, texture);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// The rectangle is x, y of the bottom left corner, then width and height, in window pixels.
void GLRenderBackend::DrawScreenRect(const Vector4& r, const Color& color,
                                     const std::shared_ptr<Texture>& texture) {
  const Vector3 corners[4] = {
      {r.x, r.y, 0}, {r.x + r.z, r.y, 0}, {r.x + r.z, r.y + r.w, 0}, {r.x, r.y + r.w, 0}};
  const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  std::vector<ColorVertex> v;
  std::vector<uint32_t> idx;
  AddQuad(v, idx, corners, uvs, color);
  DrawScreenTriangles(v, idx, texture);
}

// Buffers are keyed by revision, so a mesh reporting a new one gets a new upload, and the old
// buffers stay until Evict finds them stale.
const GLRenderBackend::GpuMesh& GLRenderBackend::MeshFor(const Mesh& mesh) {
  auto [it, fresh] = meshes_.try_emplace(mesh.revision());
  GpuMesh& gpu = it->second;
  gpu.lastUsed = frame_;
  if (!fresh) return gpu;
  std::vector<float> data;
  data.reserve(mesh.vertices.size() * 8);
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Missing normals point up and missing texture coordinates are zero, so shorter arrays are not
    // read past their end.
    Vector3 n = i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0);
    Vector2 uv = i < mesh.uv.size() ? mesh.uv[i] : Vector2(0, 0);
    const Vector3& p = mesh.vertices[i];
    data.insert(data.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glGenVertexArrays(1, &gpu.vao);
  glGenBuffers(1, &gpu.vbo);
  glGenBuffers(1, &gpu.ibo);
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.triangles.size() * sizeof(uint32_t)),
               mesh.triangles.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  // Each vertex is eight floats, 32 bytes: position at 0, normal at 3 and texture coordinates at
  // 6.
  for (GLuint a = 0; a < 3; ++a) {
    static constexpr int kSizes[3] = {3, 3, 2}, kOffsets[3] = {0, 3, 6};
    glEnableVertexAttribArray(a);
    glVertexAttribPointer(a, kSizes[a], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(static_cast<uintptr_t>(kOffsets[a]) * sizeof(float)));
  }
  glBindVertexArray(0);
  return gpu;
}

// Entries are keyed by address, which a new texture may take over from a destroyed one. The weak
// pointer tells the two apart without keeping the image alive. A taken-over entry keeps its GL
// texture object but uploads everything again; the same image is uploaded only when its revision
// changed.
GLuint GLRenderBackend::TextureFor(const std::shared_ptr<Texture>& texture) {
  GpuTexture& gpu = textures_[texture.get()];
  gpu.lastUsed = frame_;
  bool same = gpu.id != 0 && gpu.source.lock() == texture;
  if (same && gpu.revision == texture->revision) return gpu.id;
  if (!same) {
    if (gpu.id == 0) glGenTextures(1, &gpu.id);
    gpu.source = texture;
    gpu.width = gpu.height = 0;  // a new image: upload all of it
  }
  Upload(*texture, gpu);
  return gpu.id;
}

void GLRenderBackend::UploadRows(const Texture& texture, int begin, int end) {
  const int w = texture.width, h = texture.height;
  // Rows count from the top in our images and from the bottom in GL. In an image 100 high, rows 10
  // to 20 go to GL rows 80 to 90.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, h - end, w, end - begin, texture.channels == 1 ? GL_RED : GL_RGBA,
                  GL_UNSIGNED_BYTE, BottomRowsFirst(texture, begin, end).data());
}

// The whole image and its smaller levels down to one texel, made here: Mesa would compile
// shaders for glGenerateMipmap, tens of milliseconds at start.
void GLRenderBackend::UploadWithMipmaps(const Texture& texture) {
  // Expects four bytes per texel; Upload sends one-channel images through UploadRows instead.
  MipLevel level{texture.width, texture.height, BottomRowsFirst(texture, 0, texture.height)};
  for (GLint index = 0;; ++index) {
    glTexImage2D(GL_TEXTURE_2D, index, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.rgba.data());
    if (level.width == 1 && level.height == 1) {
      // Tells GL where the chain of levels ends.
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, index);
      return;
    }
    level = HalfSize(level);
  }
}

void GLRenderBackend::Upload(Texture& texture, GpuTexture& gpu) {
  // Has to come first, since the checks below look at the decoded size and pixels.
  texture.Decode();
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  // By default GL expects rows to start at multiples of four bytes, and would read a one-channel
  // row 5 texels wide as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const bool known = texture.channels == 4 || texture.channels == 1;
  // The pixel array must be large enough for the stated size, or GL would read past its end. An
  // image failing any check is replaced by a single white texel.
  const bool valid =
      known && texture.width > 0 && texture.height > 0 &&
      texture.rgba.size() >= static_cast<size_t>(texture.width) * texture.height * texture.channels;
  const int w = valid ? texture.width : 1, h = valid ? texture.height : 1;
  const bool coverage = valid && texture.channels == 1;
  // Storage is made again only when size or format changes. A new entry has size 0, so it always
  // passes through here.
  const bool resized = gpu.width != w || gpu.height != h || gpu.coverage != coverage;
  // Mipmaps keep sprites smooth when the UI draws them smaller than their pixels.
  const bool mipmaps = valid && texture.mipmaps && !coverage;
  if (resized) {
    if (coverage) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    } else if (!mipmaps) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    }
    // A coverage mask samples as white with its one channel as alpha, like a white image.
    const GLint swizzle[4] = {coverage ? GL_ONE : GL_RED, coverage ? GL_ONE : GL_GREEN,
                              coverage ? GL_ONE : GL_BLUE, coverage ? GL_RED : GL_ALPHA};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gpu.width = w;
    gpu.height = h;
    gpu.coverage = coverage;
  }
  const GLint wrap = valid && texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (!valid) {
    const uint8_t white[4] = {255, 255, 255, 255};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, white);
  } else if (mipmaps) {
    UploadWithMipmaps(texture);
  } else {
    // Only the rows that changed, unless the whole image is new.
    bool partial = !resized && texture.dirtyBegin < texture.dirtyEnd;
    int begin = partial ? std::clamp(texture.dirtyBegin, 0, h) : 0;
    int end = partial ? std::clamp(texture.dirtyEnd, begin, h) : h;
    UploadRows(texture, begin, end);
  }
  texture.dirtyBegin = texture.dirtyEnd = 0;
  gpu.revision = texture.revision;
  texture.ReleasePixels();  // the GPU holds them now; an image file gives them again if asked
  // GL's default filter expects mipmaps, and a texture without them would count as incomplete and
  // not sample its image.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void GLRenderBackend::Evict() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (frame_ - it->second.lastUsed > kEvictAfterFrames) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    // A texture goes as soon as its image is destroyed, or when it has not been drawn for long
    // enough. The mesh entries hold no link to their mesh, so only age removes those.
    if (it->second.source.expired() || frame_ - it->second.lastUsed > kEvictAfterFrames) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Returns the window as RGBA with the top row first, the order our images use, whereas GL delivers
// the bottom row first.
std::vector<uint8_t> GLRenderBackend::ReadPixels() const {
  std::vector<uint8_t> bottomUp(static_cast<size_t>(width_) * height_ * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<uint8_t> out(bottomUp.size());
  const size_t row = static_cast<size_t>(width_) * 4;
  for (int y = 0; y < height_; ++y) std::copy_n(&bottomUp[(height_ - 1 - y) * row], row, &out[y * row]);
  for (size_t i = 3; i < out.size(); i += 4) out[i] = 255;  // the window is opaque
  return out;
}

}  // namespace engine
