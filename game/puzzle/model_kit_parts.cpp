/*
 * Turns shapes, sizes and colours into renderable objects. A MeshBuilder takes a primitive from
 * PartMesh, places it with PartMatrix and appends it to one growing mesh, while its material list
 * grows in step with the sub-meshes. Attach then hands both to a game object, so it belongs after
 * the last part. The contact shadow goes through the same builder, on a child object of its own.
 * Colour and shadow materials sit in static maps that keep them until the program ends, so models
 * share them.
 */
#include "game/puzzle/model_kit_parts.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/resources.h"
#include "engine/math/euler.h"
#include "game/puzzle/model_kit.h"

namespace model_kit {

using engine::Color;
using engine::Mesh;
using engine::Vector3;

// The key holds the exact float values of the colour and the emission, so only identical numbers
// share a material. A change made to the returned material shows on every model using it.
std::shared_ptr<engine::Material> ColourMaterial(const Color& colour, const Color& emission) {
  using Key = std::tuple<float, float, float, float, float, float, float>;
  static std::map<Key, std::shared_ptr<engine::Material>> cache;
  Key key{colour.r, colour.g, colour.b, colour.a, emission.r, emission.g, emission.b};
  // Indexing inserts a null pointer for a new key, so the null test below doubles as the test for
  // a first request.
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
std::shared_ptr<engine::Texture> ShadowBlob() {
  // Built once, on first use, then shared by the shadow materials of every strength.
  static std::shared_ptr<engine::Texture> blob = [] {
    auto t = std::make_shared<engine::Texture>();
    t->name = "contact shadow";
    t->width = t->height = 64;
    t->rgba.resize(64 * 64 * 4);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        // Maps texel centres to -1..1 around the middle: x = 0 gives about -0.984 and x = 63 about
        // 0.984.
        const float dx = (x + 0.5f) / 32 - 1, dy = (y + 0.5f) / 32 - 1;
        const float r = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
        // Full strength up to r = 0.3, then falling to 0 at r = 1. At r = 0.65, k is 0.5 and the
        // smooth curve below gives 0.5 too.
        const float k = std::clamp((1 - r) / 0.7f, 0.0f, 1.0f);
        const float a = k * k * (3 - 2 * k);  // full under the model, soft to nothing at the rim
        uint8_t* px = &t->rgba[(y * 64 + x) * 4];
        // The colour is the same even where alpha is 0, so blending between neighbouring texels
        // brings in no other tint at the rim.
        px[0] = px[1] = px[2] = 30;
        px[3] = static_cast<uint8_t>(std::clamp(a, 0.0f, 1.0f) * 255);
      }
    return t;
  }();
  return blob;
}

}  // namespace

engine::GameObject* AddContactShadow(engine::GameObject& model, float width, float depth, float strength) {
  using Key = int;
  static std::map<Key, std::shared_ptr<engine::Material>> materials;
  // One material per whole percent of strength, the fraction being cut off: 0.401 and 0.409 both
  // use key 40 and get the alpha of whichever came first.
  auto& material = materials[static_cast<Key>(strength * 100)];
  if (!material) {
    material = std::make_shared<engine::Material>();
    material->name = "contact shadow";
    material->color = {0.25f, 0.16f, 0.1f, strength};  // warm, never pure black
    material->texture = ShadowBlob();
    material->transparent = true;
    material->unlit = true;
  }
  // Lifted a little so that it does not coincide with the ground surface and flicker against it.
  auto* shadow = Child("ContactShadow", model, {0, 0.012f, 0});
  MeshBuilder mesh;
  // Half as large again as the footprint, so the soft rim shows beyond the model: a width of 1
  // gives 1.5, or 0.25 extra on each side.
  mesh.Add(ModelPart::Box, {width * 1.5f, 0.001f, depth * 1.5f}, {0, 0, 0}, material);
  mesh.Attach(*shadow);
  return shadow;
}

std::shared_ptr<engine::Material> NamedMaterial(const std::string& name) {
  return engine::Resources::Load<engine::Material>(kMaterialPath + name);
}

// The rotation applies first and the translation second, so a part turns about its own origin and
// not about the model's.
engine::Matrix4 PartMatrix(const Vector3& position, const Vector3& rotation) {
  engine::Matrix4 m = glm::translate(engine::Matrix4(1), position);
  return m * glm::mat4_cast(engine::EulerToQuaternion(rotation));
}

namespace {

// A capsule whose rounded ends lie along the longest side of `size`.
std::shared_ptr<Mesh> FittedCapsule(const Vector3& size) {
  // On a tie x wins over y and z, and y over z, so a cube gets a capsule along x.
  int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
  const float length = size[axis];
  const float a = size[(axis + 1) % 3], b = size[(axis + 2) % 3];
  // Half of the wider remaining side. At least one of those two sides must be above zero, because
  // the girth below divides by 2 * radius.
  const float radius = std::min(std::max(a, b) * 0.5f, length * 0.5f);
  auto capsule = Mesh::Capsule(radius, length, 16, 4);
  // The capsule stands along y: squeeze its girth to the two other sides, then lay it down.
  Vector3 girth{1, 1, 1};
  engine::Matrix4 lay(1);
  if (axis == 1) {
    girth = {size.x / (2 * radius), 1, size.z / (2 * radius)};
  } else if (axis == 0) {
    // For size {1, 0.4, 0.2} the radius is 0.2 and the girth {1, 1, 0.5}. The quarter turn about z
    // carries the capsule's x onto y, so the result is 0.4 high and 0.2 deep.
    girth = {size.y / (2 * radius), 1, size.z / (2 * radius)};
    lay = glm::mat4_cast(engine::EulerToQuaternion({0, 0, 90}));
  } else {
    // The quarter turn about x carries the capsule's z onto y, which is why size.y stands in the z
    // place here.
    girth = {size.x / (2 * radius), 1, size.y / (2 * radius)};
    lay = glm::mat4_cast(engine::EulerToQuaternion({90, 0, 0}));
  }
  auto out = std::make_shared<Mesh>();
  // The squeeze must happen while the capsule still stands along y; after the turn it would act on
  // the wrong sides.
  out->Append(*capsule, lay * glm::scale(engine::Matrix4(1), girth));
  return out;
}

// Works for meshes that are one unit across and one high, since the scale factors then equal the
// wanted size.
std::shared_ptr<Mesh> Scaled(const Mesh& unit, const Vector3& size) {
  auto out = std::make_shared<Mesh>();
  out->Append(unit, glm::scale(engine::Matrix4(1), size));
  return out;
}

}  // namespace

std::shared_ptr<Mesh> PartMesh(ModelPart::Shape shape, const Vector3& size) {
  switch (shape) {
    case ModelPart::Box:
      return Mesh::Box(size);
    case ModelPart::RoundedBox:
      // The corner radius is 30 percent of the thinnest side, below the half at which opposite
      // roundings would meet: a side of 0.1 gives 0.03.
      return Mesh::RoundedBox(size, std::min({size.x, size.y, size.z}) * 0.3f, 3);
    case ModelPart::Cylinder:
      return Scaled(*Mesh::Cylinder(0.5f, 1, 20), size);
    case ModelPart::Prism3:
      // A cylinder with three sides. The size describes the round outline through its corners, so
      // the flat faces lie inside it.
      return Scaled(*Mesh::Cylinder(0.5f, 1, 3), size);
    case ModelPart::Prism5:
      return Scaled(*Mesh::Cylinder(0.5f, 1, 5), size);
    case ModelPart::Prism6:
      return Scaled(*Mesh::Cylinder(0.5f, 1, 6), size);
    case ModelPart::Sphere:
      return Scaled(*Mesh::Sphere(0.5f, 16, 10), size);
    case ModelPart::Capsule:
      return FittedCapsule(size);
  }
  return Mesh::Box(size);
}

void MeshBuilder::Add(ModelPart::Shape shape, const Vector3& size, const Vector3& position,
                      std::shared_ptr<engine::Material> material, const Vector3& rotation) {
  // The last argument opens a new sub-mesh; the push below keeps material n paired with sub-mesh
  // n.
  mesh_->Append(*PartMesh(shape, size), PartMatrix(position, rotation), true);
  materials_.push_back(std::move(material));
}

void MeshBuilder::AddToLast(ModelPart::Shape shape, const Vector3& size, const Vector3& position,
                            const Vector3& rotation) {
  // Opens no sub-mesh and adds no material, so an Add must come first to provide the slot.
  mesh_->Append(*PartMesh(shape, size), PartMatrix(position, rotation), false);
}

engine::MeshRenderer* MeshBuilder::Attach(engine::GameObject& object) {
  object.AddComponent<engine::MeshFilter>()->mesh = mesh_;
  auto* renderer = object.AddComponent<engine::MeshRenderer>();
  // The renderer receives the list as it stands now; materials added to the builder later do not
  // reach it.
  renderer->materials = materials_;
  return renderer;
}

engine::GameObject* Child(const std::string& name, engine::GameObject& parent, const Vector3& position,
                          const Vector3& rotation) {
  auto* child = engine::GameObject::Create(name, &parent.transform());
  // Takes the parent's layer at the time of the call, so set the parent's layer before adding
  // children.
  child->SetLayer(parent.layer());
  child->transform().SetLocalPosition(position);
  child->transform().SetLocalEulerAngles(rotation);
  return child;
}

}  // namespace model_kit
