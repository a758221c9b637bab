#pragma once
// What one frame draws, gathered from the scene independently of any graphics API: for each
// enabled camera (in increasing depth), the renderers it sees, split into an opaque list
// (near to far) and a blended list (by sorting order, then far to near).
#include <vector>

#include "engine/math/types.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace engine {

class Material;
class Mesh;

struct DrawItem {
  enum class Kind { Mesh, Sprite, Particles, Line };
  Kind kind = Kind::Mesh;
  Renderer* renderer = nullptr;
  Matrix4 model{1};
  // Meshes: the mesh, which of its sub-meshes, and the material of that slot.
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  float viewDepth = 0;  // distance along the camera's forward axis
};

struct CameraView {
  Camera* camera = nullptr;
  Matrix4 view{1};
  Matrix4 projection{1};
  Vector4 viewport{0, 0, 0, 0};  // pixels: x, y from the bottom left, width, height
  std::vector<DrawItem> opaque;
  std::vector<DrawItem> blended;
};

struct RenderFrame {
  int width = 0;
  int height = 0;
  std::vector<CameraView> cameras;
};

// Walks both scenes: active and enabled cameras and renderers, each renderer seen by the
// cameras whose culling mask holds its object's layer; a mesh whose bounds lie wholly outside
// a camera's view volume is left out of that camera's lists.
RenderFrame CollectRenderFrame(int width, int height);

}  // namespace engine
