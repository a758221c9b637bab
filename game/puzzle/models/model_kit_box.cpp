// Box models: a body with its compartments, one slot cell per grid position, the lid with its
// clasp groups and stickers, the parts that show with the lid and the tutorial highlight.
#include "game/puzzle/models/model_kit_box.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/puzzle/box_view/box_change_color.h"
#include "game/puzzle/box_view/box_item_ani.h"
#include "game/puzzle/models/model_kit_parts.h"
#include "game/puzzle/play/check_point_manager.h"
#include "game/puzzle/play/obj_items.h"

namespace model_kit {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kCell = 1.0f;      // a cell's side
constexpr float kWall = 0.1f;      // outer wall thickness
constexpr float kFloor = 0.1f;     // floor thickness; cells lie on its top
constexpr float kHeight = 0.7f;    // outer wall height
constexpr float kDivider = 0.05f;  // inner divider thickness
constexpr float kLid = 0.12f;      // lid thickness
constexpr float kBand = 0.03f;     // the band's thickness outside the walls
const engine::Color kInside{0.98f, 0.97f, 0.93f};

struct Frame {
  float width, depth;  // inner size
  explicit Frame(const BoxModel& m) : width(m.cols() * kCell), depth(m.rows() * kCell) {}
  Vector3 CellCentre(int row, int col, int rows, int cols) const {
    return {(col - (cols - 1) * 0.5f) * kCell, kFloor, ((rows - 1) * 0.5f - row) * kCell};
  }
};

engine::MeshRenderer* BuildBody(const BoxModel& m, const Frame& f, GameObject& root) {
  auto* body = Child("Body", root);
  MeshBuilder mesh;
  auto outer = NamedMaterial(m.material);
  const float w = f.width + 2 * kWall, d = f.depth + 2 * kWall;
  // The walls stand from the ground; the pale floor lies between them at kFloor. Nothing
  // fills the space below it: seen from above it never shows, and a hidden slab costs a
  // software rasteriser every pixel it covers.
  mesh.Add(ModelPart::Box, {w, kHeight, kWall}, {0, kHeight / 2, (d - kWall) / 2}, outer);
  mesh.AddToLast(ModelPart::Box, {w, kHeight, kWall}, {0, kHeight / 2, -(d - kWall) / 2});
  mesh.AddToLast(ModelPart::Box, {kWall, kHeight, d}, {(w - kWall) / 2, kHeight / 2, 0});
  mesh.AddToLast(ModelPart::Box, {kWall, kHeight, d}, {-(w - kWall) / 2, kHeight / 2, 0});
  // The inside: a pale floor and the dividers between compartments (second material slot).
  auto inside = NamedMaterial("LB8_1");
  mesh.Add(ModelPart::Box, {f.width, 0.01f, f.depth}, {0, kFloor + 0.005f, 0},
           inside ? inside : ColourMaterial(kInside));
  const float dividerHeight = kHeight * 0.75f;
  for (int r = 0; r < m.rows(); ++r)
    for (int c = 0; c < m.cols(); ++c) {
      Vector3 at = f.CellCentre(r, c, m.rows(), m.cols());
      if (c + 1 < m.cols() && m.compartments[r][c] != m.compartments[r][c + 1])
        mesh.AddToLast(ModelPart::Box, {kDivider, dividerHeight, kCell},
                       {at.x + kCell / 2, kFloor + dividerHeight / 2, at.z});
      if (r + 1 < m.rows() && m.compartments[r][c] != m.compartments[r + 1][c])
        mesh.AddToLast(ModelPart::Box, {kCell, dividerHeight, kDivider},
                       {at.x, kFloor + dividerHeight / 2, at.z - kCell / 2});
    }
  return mesh.Attach(*body);
}

engine::Collider* BuildColliders(const Frame& f, GameObject& root) {
  const float w = f.width + 2 * kWall, d = f.depth + 2 * kWall;
  auto box = [&](Vector3 centre, Vector3 size) {
    auto* c = root.AddComponent<engine::BoxCollider>();
    c->center = centre;
    c->size = size;
    return c;
  };
  engine::Collider* floor = box({0, kFloor / 2, 0}, {w, kFloor, d});
  box({0, kHeight / 2, (d - kWall) / 2}, {w, kHeight, kWall});
  box({0, kHeight / 2, -(d - kWall) / 2}, {w, kHeight, kWall});
  box({(w - kWall) / 2, kHeight / 2, 0}, {kWall, kHeight, d});
  box({-(w - kWall) / 2, kHeight / 2, 0}, {kWall, kHeight, d});
  return floor;
}

// One cell per grid position, column by column, each a thin flat collider on "CheckPoint".
GameObject* BuildCells(const BoxModel& m, const Frame& f, GameObject& root) {
  auto* parent = Child("CheckPoints", root);
  const int layer = engine::LayerMask::NameToLayer("CheckPoint");
  auto pad = ColourMaterial(kCellPad);
  int k = 0;
  for (int c = 0; c < m.cols(); ++c)
    for (int r = 0; r < m.rows(); ++r, ++k) {
      auto* cell =
          Child("CheckPoint (" + std::to_string(k) + ")", *parent, f.CellCentre(r, c, m.rows(), m.cols()));
      cell->SetLayer(layer);
      // The colliders meet, so that no tap between two cells falls through.
      auto* collider = cell->AddComponent<engine::BoxCollider>();
      collider->size = {kCell, 0.02f, kCell};
      auto* point = cell->AddComponent<CheckPoint>();
      point->row = r;
      point->col = c;
      point->SetBaffleType(m.WallsAt(r, c));
      MeshBuilder mesh;
      mesh.Add(ModelPart::Box, {kCell * 0.84f, 0.01f, kCell * 0.84f}, {0, 0.012f, 0}, pad);
      mesh.Attach(*cell);
    }
  return parent;
}

// A clasp: a small tab on the box's edge that turns open about its own hinge.
void AddClasp(GameObject& group, const Vector3& at, const Vector3& facing, const Vector3& open) {
  auto* clasp = Child("Clasp", group, at, facing);
  auto* buckle = clasp->AddComponent<::Buckle>();
  buckle->InitAngle = facing;
  buckle->OpenAngle = facing + open;
  MeshBuilder mesh;
  mesh.Add(ModelPart::RoundedBox, {0.35f, 0.3f, 0.06f}, {0, -0.12f, 0.03f}, NamedMaterial("LB8_1"));
  mesh.Attach(*clasp);
}

struct Lid {
  GameObject* top;
  GameObject* part;
  GameObject* buckle;
  engine::MeshRenderer* renderer;
  GameObject* stickers;
  engine::SpriteRenderer* sticker;
};

Lid BuildLid(const BoxModel& m, const Frame& f, GameObject& root) {
  Lid lid{};
  lid.top = Child("Top", root);
  const float w = f.width + 2 * kWall, d = f.depth + 2 * kWall;
  const bool flip = m.lid == BoxTopAniType::FlipLid;
  // The lid part stands at its closed rotation (0, 180, 0); a flip lid turns about its back edge.
  lid.part = Child("Lid", *lid.top, {0, kHeight, flip ? d / 2 : 0}, {0, 180, 0});
  const float along = flip ? d / 2 : 0;  // the lid's centre along its own z
  MeshBuilder mesh;
  mesh.Add(ModelPart::RoundedBox, {w + 0.04f, kLid, d + 0.04f}, {0, kLid / 2, along},
           NamedMaterial(m.material));
  mesh.Add(ModelPart::RoundedBox, {w * 0.5f, 0.03f, 0.12f}, {0, kLid + 0.015f, along + d * 0.3f},
           NamedMaterial("LB8_1"));
  lid.renderer = mesh.Attach(*lid.part);

  // Clasp groups: group 0 on the front edge, group 1 on the sides, group 2 on the back.
  lid.buckle = Child("Buckle", *lid.part);
  const float front = flip ? d : d / 2, back = flip ? 0 : -d / 2;
  for (int g = 0; g < m.claspGroups; ++g) {
    auto* group = Child("Group" + std::to_string(g), *lid.buckle);
    if (g == 0) {
      AddClasp(*group, {-w * 0.25f, 0.02f, front}, {0, 0, 0}, {-110, 0, 0});
      AddClasp(*group, {w * 0.25f, 0.02f, front}, {0, 0, 0}, {-110, 0, 0});
    } else if (g == 1) {
      AddClasp(*group, {w / 2, 0.02f, along}, {0, 90, 0}, {-110, 0, 0});
      AddClasp(*group, {-w / 2, 0.02f, along}, {0, -90, 0}, {-110, 0, 0});
    } else {
      AddClasp(*group, {0, 0.02f, back}, {0, 180, 0}, {-110, 0, 0});
    }
  }

  // Stickers lie flat on the lid's top; the template stays hidden.
  lid.stickers = Child("Stickers", *lid.part, {0, kLid + 0.02f, along}, {90, 180, 0});
  auto* item = Child("spriteItem", *lid.stickers);
  item->transform().SetLocalScale({0.4f, 0.4f, 0.4f});
  lid.sticker = item->AddComponent<engine::SpriteRenderer>();
  lid.sticker->sortingOrder = 1;
  item->SetActive(false);
  return lid;
}

// The band: a strap down the outside of the front and back walls, a little proud of them. It
// stops at the walls' top edge, so that with the lid open it covers nothing inside the box.
GameObject* BuildOther(const Frame& f, GameObject& root) {
  auto* other = Child("Other", root);
  auto* band = Child("Band", *other);
  MeshBuilder mesh;
  const float d = f.depth + 2 * kWall;
  const float x = f.width * 0.3f, width = 0.18f;
  auto strap = ColourMaterial({0.95f, 0.95f, 0.98f, 1});
  mesh.Add(ModelPart::Box, {width, kHeight, kBand}, {x, kHeight / 2, d / 2 + kBand / 2}, strap);
  mesh.AddToLast(ModelPart::Box, {width, kHeight, kBand}, {x, kHeight / 2, -(d / 2 + kBand / 2)});
  mesh.Attach(*band);
  return other;
}

GameObject* BuildGuideTips(const Frame& f, GameObject& root) {
  auto* tips = Child("GuideTips", root);
  MeshBuilder mesh;
  const float w = f.width + 2 * kWall + 0.3f, d = f.depth + 2 * kWall + 0.3f, t = 0.08f;
  auto glow = ColourMaterial({1.0f, 0.85f, 0.2f, 1}, {0.8f, 0.6f, 0.1f, 1});
  mesh.Add(ModelPart::Box, {w, 0.04f, t}, {0, 0.02f, d / 2}, glow);
  mesh.AddToLast(ModelPart::Box, {w, 0.04f, t}, {0, 0.02f, -d / 2});
  mesh.AddToLast(ModelPart::Box, {t, 0.04f, d}, {w / 2, 0.02f, 0});
  mesh.AddToLast(ModelPart::Box, {t, 0.04f, d}, {-w / 2, 0.02f, 0});
  mesh.Attach(*tips);
  return tips;
}

}  // namespace

GameObject* BuildBox(const BoxModel& m, int boxId, bool decoratable, engine::Transform* parent) {
  auto* root = GameObject::Create(m.name, parent);
  root->SetLayer(engine::LayerMask::NameToLayer("Default"));
  const Frame f(m);
  engine::Collider* collider = BuildColliders(f, *root);
  engine::MeshRenderer* body = BuildBody(m, f, *root);
  GameObject* cells = BuildCells(m, f, *root);
  GameObject* putIn = Child("putInParent", *root);
  GameObject* dragPoints = Child("dragPointParent", *root);
  GameObject* permanent = Child("Permanent", *root);
  Lid lid = BuildLid(m, f, *root);
  GameObject* other = BuildOther(f, *root);
  GameObject* guide = BuildGuideTips(f, *root);
  // The box's floor covers its whole footprint, an ellipse to 0.67 of the blob's reach.
  AddContactShadow(*root, f.width + 2 * kWall, f.depth + 2 * kWall, 0.5f, 0.62f);

  auto* grid = root->AddComponent<CheckPointManager>();
  grid->pointParent = cells;
  grid->dragPointParent = dragPoints;
  grid->Permanent = permanent;
  grid->row = m.rows();
  grid->col = m.cols();
  grid->AuthorGrid(true);

  auto* view = root->AddComponent<BoxItemAni>();
  view->Top = lid.top;
  view->Buckle = lid.buckle;
  view->Other = other;
  view->GuideTips = guide;
  view->list_Top = {lid.part};
  for (auto* part : other->transform().children()) view->list_Other.push_back(&part->gameObject());
  view->boxTopAniType = m.lid;

  BoxChangeColor* decoration = nullptr;
  if (decoratable) {
    decoration = root->AddComponent<BoxChangeColor>();
    decoration->bodyMeshRenderer = body;
    decoration->TopMeshRenderer = lid.renderer;
    decoration->spriteParent = &lid.stickers->transform();
    decoration->spriteItem = lid.sticker;
  }

  auto* item = root->AddComponent<ObjItems>();
  item->data.type = itemType::box;
  item->data.index = boxId;
  item->collider = collider;
  item->checkPointManager = grid;
  item->boxItemAni = view;
  item->meshRenderer = body;
  item->boxChangeColor = decoration;
  item->putInParent = putIn;
  return root;
}

}  // namespace model_kit
