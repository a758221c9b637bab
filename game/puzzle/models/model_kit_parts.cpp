#include "game/puzzle/models/model_kit_parts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/math/euler.h"
#include "game/puzzle/models/model_kit.h"

namespace model_kit {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

std::shared_ptr<engine::Material> ColourMaterial(const Color& colour, const Color& emission) {
  using Key = std::tuple<float, float, float, float, float, float, float>;
  static std::map<Key, std::shared_ptr<engine::Material>> cache;
  Key key{colour.r, colour.g, colour.b, colour.a, emission.r, emission.g, emission.b};
  auto& material = cache[key];
  if (!material) {
    material = std::make_shared<engine::Material>();
    material->name = "colour";
    material->color = colour;
    material->emissionColor = emission;
    material->transparent = colour.a < 1;
  }
  return material;
}

namespace {

// A radial falloff: opaque black in the middle fading smoothly to nothing at the rim.
void PaintShadowBlob(engine::Texture& t) {
  t.rgba.resize(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
      const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      const float k = std::clamp((1 - r) / 0.7f, 0.0f, 1.0f);
      const float a = k * k * (3 - 2 * k);  // full under the model, soft to nothing at the rim
      uint8_t* px = &t.rgba[(y * 64 + x) * 4];
      px[0] = px[1] = px[2] = 30;
      px[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
    }
}

// Painted when first drawn, so a run without a window never paints it.
std::shared_ptr<engine::Texture> ShadowBlob() {
  static std::shared_ptr<engine::Texture> blob = [] {
    auto t = std::make_shared<engine::Texture>();
    t->name = "contact shadow";
    t->width = t->height = 64;
    // Smooth all over, so sampling the one level blurs nothing away, and cheaper to draw.
    t->mipmaps = false;
    t->pendingPixels = PaintShadowBlob;
    return t;
  }();
  return blob;
}

// The blob is clear outside its circle, so the shadow is drawn on a flat polygon round that
// circle (its edges touch it) rather than on the square: the square's empty corners cost a
// software rasteriser as much as the dark middle. A middle out to `hidden` of the reach is
// left open, inside a polygon whose corners lie on that circle. Faces up, `width` by `depth`
// across, the blob's square spread over it as on the square.
Mesh ShadowDisc(float width, float depth, float hidden) {
  constexpr int kSides = 16;
  const float reach = 1 / std::cos(std::numbers::pi_v<float> / kSides);  // an outer corner's distance
  Mesh disc;
  disc.name = "contact shadow";
  auto vertex = [&](float x, float z) {  // x, z from -1 to 1 across the square
    disc.vertices.push_back({x * width / 2, 0, z * depth / 2});
    disc.normals.push_back({0, 1, 0});
    disc.uv.push_back({(x + 1) / 2, (z + 1) / 2});
  };
  for (int i = 0; i < kSides; ++i) {
    const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.5f) / kSides;
    vertex(reach * std::cos(a), reach * std::sin(a));
    vertex(hidden * std::cos(a), hidden * std::sin(a));  // all in the middle when nothing is hidden
  }
  for (uint32_t i = 0; i < kSides; ++i) {
    const uint32_t outer = 2 * i, inner = outer + 1, nextOuter = 2 * ((i + 1) % kSides),
                   nextInner = nextOuter + 1;
    // Clockwise seen from above.
    disc.triangles.insert(disc.triangles.end(), {outer, inner, nextOuter});
    if (hidden > 0) disc.triangles.insert(disc.triangles.end(), {nextOuter, inner, nextInner});
  }
  disc.RecalculateBounds();
  return disc;
}

}  // namespace

engine::GameObject* AddContactShadow(engine::GameObject& model, float width, float depth, float strength,
                                     float hidden) {
  using Key = int;
  static std::map<Key, std::shared_ptr<engine::Material>> materials;
  auto& material = materials[static_cast<Key>(strength * 100)];
  if (!material) {
    material = std::make_shared<engine::Material>();
    material->name = "contact shadow";
    material->color = {0.25f, 0.16f, 0.1f, strength};  // warm, never pure black
    material->texture = ShadowBlob();
    material->transparent = true;
    material->unlit = true;
  }
  auto* shadow = Child("ContactShadow", model, {0, 0.012f, 0});
  hidden = std::clamp(hidden, 0.0f, 1.0f);
  BuiltOnce(std::tuple{width, depth, hidden, material.get()}, [&](MeshBuilder& mesh) {
    mesh.Add(ShadowDisc(width * 1.5f, depth * 1.5f, hidden), {0, 0.0005f, 0}, material);
  }).Attach(*shadow);
  return shadow;
}

std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
  return engine::Resources::Load<engine::Material>(kMaterialPath + name);
}

engine::Matrix4 PartMatrix(const Vector3& position, const Vector3& rotation) {
  engine::Matrix4 m = glm::translate(engine::Matrix4(1), position);
  return m * glm::mat4_cast(engine::EulerToQuaternion(rotation));
}

namespace {

// Steps around a round part of `radius`: enough that its outline keeps within 0.4 of a pixel
// of a true circle on a phone (about 100 pixels a unit in play), up to 36 for the
// biggest. Small parts take fewer: every triangle costs the renderer alike, however few
// pixels it covers. Always a multiple of four, so a part keeps steps at its full width and
// depth and its bounds (and the colliders and shadows fitted to them) stay the same.
int RoundSegments(float radius) {
  constexpr float kTolerance = 0.004f;  // of a unit: 0.4 of a phone's pixel
  constexpr int kFewest = 16, kMost = 36;
  if (radius <= kTolerance) return kFewest;
  const float needed = std::numbers::pi_v<float> / std::acos(1 - kTolerance / radius);
  const int steps = 4 * static_cast<int>(std::ceil(needed / 4));
  return std::clamp(steps, kFewest, kMost);
}

// A capsule whose rounded ends lie along the longest side of `size`.
std::shared_ptr<Mesh> FittedCapsule(const Vector3& size) {
  int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  const float length = size[axis];
  const float a = size[(axis + 1) % 3], b = size[(axis + 2) % 3];
  const float radius = std::min(std::max(a, b) * 0.5f, length * 0.5f);
  const int segments = RoundSegments(std::max(a, b) * 0.5f);
  auto capsule = Mesh::Capsule(radius, length, segments, std::max(3, segments / 6));
  // The capsule stands along y: squeeze its girth to the two other sides, then lay it down.
  Vector3 girth{1, 1, 1};
  engine::Matrix4 lay(1);
  if (axis == 1) {
    girth = {size.x / (2 * radius), 1, size.z / (2 * radius)};
  } else if (axis == 0) {
    girth = {size.y / (2 * radius), 1, size.z / (2 * radius)};
    lay = glm::mat4_cast(engine::EulerToQuaternion({0, 0, 90}));
  } else {
    girth = {size.x / (2 * radius), 1, size.y / (2 * radius)};
    lay = glm::mat4_cast(engine::EulerToQuaternion({90, 0, 0}));
  }
  auto out = std::make_shared<Mesh>();
  out->Append(*capsule, lay * glm::scale(engine::Matrix4(1), girth));
  return out;
}

std::shared_ptr<Mesh> Scaled(const Mesh& unit, const Vector3& size) {
  auto out = std::make_shared<Mesh>();
  out->Append(unit, glm::scale(engine::Matrix4(1), size));
  return out;
}

}  // namespace

namespace {

// The plate's profile from the middle of its underside round to the middle of its well, as
// (radius, height) in parts of the plate's size and of the well's height.
struct ProfilePoint {
  float r, y;
  bool corner;  // a crease: the surfaces on either side keep their own normals
};
constexpr ProfilePoint kPlateProfile[] = {
    {0.00f, 0.00f, true},  {0.36f, 0.00f, true},  {0.38f, 0.25f, true},  {0.43f, 0.55f, false},
    {0.48f, 0.95f, false}, {0.50f, 1.30f, false}, {0.49f, 1.45f, false}, {0.47f, 1.45f, false},
    {0.44f, 1.25f, false}, {0.38f, 1.02f, false}, {0.34f, 1.00f, true},  {0.00f, 1.00f, true},
};
// Steps round a plate: the biggest plate, at the largest scale a level gives it, keeps its
// outline within half a phone's pixel of a circle.
constexpr int kPlateSegments = 48;

// The outward normal of the profile between two of its points, in the (r, y) plane.
Vector3 ProfileNormal(const ProfilePoint& a, const ProfilePoint& b, float scaleR, float scaleY) {
  const float dr = (b.r - a.r) * scaleR, dy = (b.y - a.y) * scaleY;
  const float length = std::sqrt(dr * dr + dy * dy);
  return length > 0 ? Vector3(dy / length, -dr / length, 0) : Vector3(0, 1, 0);
}

}  // namespace

std::shared_ptr<Mesh> PlateMesh(float width, float depth, float wellHeight) {
  auto mesh = std::make_shared<Mesh>();
  constexpr int n = static_cast<int>(std::size(kPlateProfile));
  const float size = std::max(width, depth);
  // One ring of vertices per profile point and side: a crease starts a new ring.
  for (int k = 0; k + 1 < n; ++k) {
    const ProfilePoint& a = kPlateProfile[k];
    const ProfilePoint& b = kPlateProfile[k + 1];
    auto normalAt = [&](int i, bool start) {
      const Vector3 here = ProfileNormal(a, b, size, wellHeight);
      const ProfilePoint& p = kPlateProfile[i];
      if (p.corner) return here;
      const int other = start ? i - 1 : i + 1;
      const Vector3 there = start ? ProfileNormal(kPlateProfile[other], p, size, wellHeight)
                                  : ProfileNormal(p, kPlateProfile[other], size, wellHeight);
      return glm::normalize(here + there);
    };
    const Vector3 na = normalAt(k, true), nb = normalAt(k + 1, false);
    const auto first = static_cast<uint32_t>(mesh->vertices.size());
    for (int s = 0; s <= kPlateSegments; ++s) {
      const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(s) / kPlateSegments;
      const float c = std::cos(angle), sn = std::sin(angle);
      for (const auto& [p, nrm] : {std::pair{a, na}, std::pair{b, nb}}) {
        mesh->vertices.push_back({p.r * width * c, p.y * wellHeight, p.r * depth * sn});
        // An ellipse's normal leans with its axes: the radial part divided by each axis's scale.
        mesh->normals.push_back(glm::normalize(Vector3(nrm.x * c / width, nrm.y / size, nrm.x * sn / depth)));
        mesh->uv.push_back({static_cast<float>(s) / kPlateSegments, p.y});
      }
    }
    for (int s = 0; s < kPlateSegments; ++s) {
      const uint32_t a0 = first + 2 * s, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
      for (auto [x, y, z] : {std::tuple{a0, a1, b1}, std::tuple{a0, b1, b0}}) {
        // Wound clockwise seen from the side the normals face.
        const Vector3 face =
            glm::cross(mesh->vertices[y] - mesh->vertices[x], mesh->vertices[z] - mesh->vertices[x]);
        if (glm::dot(face, face) < 1e-14f) continue;
        if (glm::dot(face, mesh->normals[x] + mesh->normals[y] + mesh->normals[z]) < 0) std::swap(y, z);
        mesh->triangles.insert(mesh->triangles.end(), {x, y, z});
      }
    }
  }
  mesh->RecalculateBounds();
  mesh->MarkChanged();
  return mesh;
}

std::shared_ptr<Mesh> PartMesh(ModelPart::Shape shape, const Vector3& size) {
  switch (shape) {
    case ModelPart::Box:
      return Mesh::Box(size);
    case ModelPart::RoundedBox:
      return Mesh::RoundedBox(size, std::min({size.x, size.y, size.z}) * 0.3f, 3);
    case ModelPart::Cylinder:
      return Scaled(*Mesh::Cylinder(0.5f, 1, RoundSegments(std::max(size.x, size.z) / 2)), size);
    case ModelPart::Prism3:
      return Scaled(*Mesh::Cylinder(0.5f, 1, 3), size);
    case ModelPart::Prism5:
      return Scaled(*Mesh::Cylinder(0.5f, 1, 5), size);
    case ModelPart::Prism6:
      return Scaled(*Mesh::Cylinder(0.5f, 1, 6), size);
    case ModelPart::Sphere: {
      const int segments = RoundSegments(std::max({size.x, size.y, size.z}) / 2);
      return Scaled(*Mesh::Sphere(0.5f, segments, segments / 2), size);
    }
    case ModelPart::Capsule:
      return FittedCapsule(size);
  }
  return Mesh::Box(size);
}

void MeshBuilder::Add(ModelPart::Shape shape, const Vector3& size, const Vector3& position,
                      std::shared_ptr<engine::Material> material, const Vector3& rotation) {
  mesh_->Append(*PartMesh(shape, size), PartMatrix(position, rotation), true);
  materials_.push_back(std::move(material));
}

void MeshBuilder::Add(const Mesh& part, const Vector3& position, std::shared_ptr<engine::Material> material) {
  mesh_->Append(part, PartMatrix(position, {0, 0, 0}), true);
  materials_.push_back(std::move(material));
}

void MeshBuilder::AddToLast(ModelPart::Shape shape, const Vector3& size, const Vector3& position,
                            const Vector3& rotation) {
  mesh_->Append(*PartMesh(shape, size), PartMatrix(position, rotation), false);
}

engine::MeshRenderer* MeshBuilder::Attach(engine::GameObject& object) const {
  object.AddComponent<engine::MeshFilter>()->mesh = mesh_;
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  renderer->materials = materials_;
  return renderer;
}

engine::GameObject* Child(const std::string& name, engine::GameObject& parent, const Vector3& position,
                          const Vector3& rotation) {
  auto* child = engine::GameObject::Create(name, &parent.transform());
  child->SetLayer(parent.layer());
  child->transform().SetLocalPosition(position);
  child->transform().SetLocalEulerAngles(rotation);
  return child;
}

}  // namespace model_kit
