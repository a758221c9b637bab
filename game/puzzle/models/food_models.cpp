// The look and footprint of every food of FoodConfig: a few primitives each, sized so that a
// one-cell food fits a cell of 1 x 1 units (a long food 2 x 1, a square food 2 x 2).
#include <cmath>
#include <functional>

#include <glm/trigonometric.hpp>

#include "game/puzzle/models/model_catalog.h"
#include "game/tables/food_config.h"

namespace {

using engine::Color;
using engine::Vector3;
using Parts = std::vector<ModelPart>;
using S = ModelPart::Shape;

namespace colour {
// Palette shared by the looks below, with components from 0 to 1. Changing one tint recolours
// every food that names it; a shade for one food is written in its own entry instead.
constexpr Color banana{1.0f, 0.86f, 0.3f}, cream{0.98f, 0.94f, 0.8f}, white{0.97f, 0.97f, 0.95f};
constexpr Color green{0.35f, 0.72f, 0.25f}, darkGreen{0.12f, 0.42f, 0.15f}, lime{0.65f, 0.85f, 0.3f};
constexpr Color brown{0.5f, 0.3f, 0.15f}, golden{0.88f, 0.62f, 0.28f}, chocolate{0.35f, 0.2f, 0.12f};
constexpr Color red{0.85f, 0.12f, 0.15f}, orange{1.0f, 0.55f, 0.12f}, pink{1.0f, 0.6f, 0.75f};
constexpr Color purple{0.48f, 0.2f, 0.55f}, black{0.08f, 0.08f, 0.1f}, yellow{1.0f, 0.88f, 0.15f};
constexpr Color salmon{1.0f, 0.5f, 0.35f}, blue{0.2f, 0.3f, 0.75f}, ham{0.95f, 0.55f, 0.6f};
constexpr Color sky{0.55f, 0.8f, 1.0f}, tan{0.82f, 0.7f, 0.5f}, grey{0.7f, 0.7f, 0.72f};
constexpr Color nori{0.1f, 0.16f, 0.12f}, plum{0.85f, 0.15f, 0.3f}, olive{0.45f, 0.4f, 0.15f};
constexpr Color toast{0.96f, 0.86f, 0.66f}, flesh{1.0f, 0.93f, 0.6f}, cashew{0.92f, 0.76f, 0.5f};
}  // namespace colour

// Builds one part. The position is the part's centre and the size its full extents, so a part of
// height h rests on the floor when its y is h / 2. Rotations are in degrees, and most parts leave
// them at zero.
ModelPart P(S shape, Color c, Vector3 pos, Vector3 size, Vector3 rot = {0, 0, 0}) {
  return {shape, c, pos, size, rot};
}

// One-cell looks (about 0.8 across, resting on y = 0).
Parts Ball(Color c, float d = 0.7f) {
  // Raised by its radius: the default 0.7 puts the centre at 0.35 and the lowest point at 0.
  return {P(S::Sphere, c, {0, d / 2, 0}, {d, d, d})};
}
Parts Berry(Color c, float d = 0.28f) {
  return {P(S::Sphere, c, {0, d / 2, 0}, {d, d, d}),
          P(S::Cylinder, colour::darkGreen, {0, d, 0}, {d * 0.4f, 0.03f, d * 0.4f})};
}
// The face is 0.01 thick and centred 0.005 above the rim, so its underside meets the rim's top
// exactly. At 80 percent of the diameter it leaves a ring of rim colour visible.
Parts Disc(Color rim, Color face, float d = 0.75f, float h = 0.15f) {
  return {P(S::Cylinder, rim, {0, h / 2, 0}, {d, h, d}),
          P(S::Cylinder, face, {0, h + 0.005f, 0}, {d * 0.8f, 0.01f, d * 0.8f})};
}
// With the default d the skin is 0.375 high and tops out at 0.3675. The flesh disc spans 0.35 to
// 0.37, so it covers that top and reads as the cut face.
Parts Half(Color skin, Color flesh, float d = 0.75f) {
  return {P(S::Sphere, skin, {0, 0.18f, 0}, {d, d * 0.5f, d}),
          P(S::Cylinder, flesh, {0, 0.36f, 0}, {d * 0.85f, 0.02f, d * 0.85f})};
}
// The flesh is a smaller copy of the same prism, from 0.20 to 0.22, lying directly on the skin's
// top and leaving a border of skin around it.
Parts Wedge(Color skin, Color flesh, float d = 0.8f) {
  return {P(S::Prism3, skin, {0, 0.1f, 0}, {d, 0.2f, d}),
          P(S::Prism3, flesh, {0, 0.21f, 0}, {d * 0.85f, 0.02f, d * 0.85f})};
}
// Only exactly 5 selects the five-sided prism; any other count gives the six-sided one.
Parts Star(Color c, int points = 5) {
  return {P(points == 5 ? S::Prism5 : S::Prism6, c, {0, 0.1f, 0}, {0.8f, 0.2f, 0.8f})};
}
Parts Nugget(Color c) {
  return {P(S::RoundedBox, c, {0, 0.17f, 0}, {0.7f, 0.34f, 0.55f})};
}
// Two overlapping discs of one colour; the upper is shifted, turned by 30 degrees and tilted by 8
// so that the pair does not look like a single flat disc.
Parts Chip(Color c) {
  return {P(S::Cylinder, c, {0, 0.04f, 0}, {0.7f, 0.06f, 0.6f}),
          P(S::Cylinder, c, {0.05f, 0.1f, 0.03f}, {0.6f, 0.05f, 0.55f}, {0, 30, 8})};
}
// The topping starts at 0.40, where the sponge ends, and is slightly wider, so it overhangs. The
// red ball's lowest point is 0.445, sunk a little below the topping's surface at 0.46 to leave no
// gap.
Parts Cake(Color sponge, Color top) {
  return {P(S::Cylinder, sponge, {0, 0.2f, 0}, {0.75f, 0.4f, 0.75f}),
          P(S::Cylinder, top, {0, 0.43f, 0}, {0.78f, 0.06f, 0.78f}),
          P(S::Sphere, colour::red, {0, 0.52f, 0}, {0.15f, 0.15f, 0.15f})};
}
// The frosting spans 0.22 to 0.62 and is wider than the cup, so it hides the cup's upper edge at
// 0.36 and bulges over it.
Parts Cupcake(Color cup, Color frosting) {
  return {P(S::Cylinder, cup, {0, 0.18f, 0}, {0.55f, 0.36f, 0.55f}),
          P(S::Sphere, frosting, {0, 0.42f, 0}, {0.68f, 0.4f, 0.68f})};
}
// The hole is only a black disc. It reaches 0.24, above the icing's top at 0.225, and must stay
// higher than the icing to be seen.
Parts Donut(Color dough, Color icing) {
  return {P(S::Cylinder, dough, {0, 0.1f, 0}, {0.78f, 0.2f, 0.78f}),
          P(S::Cylinder, icing, {0, 0.21f, 0}, {0.7f, 0.03f, 0.7f}),
          P(S::Cylinder, colour::black, {0, 0.23f, 0}, {0.22f, 0.02f, 0.22f})};
}
// The two end pieces mirror each other: opposite x, opposite yaw, and the same shift to z = 0.12,
// which bends the ends to one side of the thick middle.
Parts Croissant(Color c) {
  return {P(S::Capsule, c, {0, 0.18f, 0}, {0.36f, 0.36f, 0.7f}, {0, 90, 90}),
          P(S::Capsule, c, {-0.25f, 0.13f, 0.12f}, {0.24f, 0.24f, 0.4f}, {0, 50, 90}),
          P(S::Capsule, c, {0.25f, 0.13f, 0.12f}, {0.24f, 0.24f, 0.4f}, {0, -50, 90})};
}
// Six spheres on the floor and one on top. Only the spheres' size and height follow d; the spacing
// is fixed, so a much smaller d would pull the cluster apart.
Parts Cluster(Color c, float d = 0.3f) {
  Parts p;
  // Offsets as x, z pairs. With d = 0.3 the outermost spheres reach x = 0.35 on either side and z
  // = 0.45, inside a cell that extends 0.5 from its centre.
  const float at[][2] = {{0, 0}, {-0.2f, 0.15f}, {0.2f, 0.15f}, {-0.15f, -0.18f}, {0.15f, -0.18f}, {0, 0.3f}};
  for (auto& a : at) p.push_back(P(S::Sphere, c, {a[0], d / 2, a[1]}, {d, d, d}));
  // The lower spheres top out at d and this one starts at 0.8 d, so it sinks into the gap between
  // them rather than balancing on top.
  p.push_back(P(S::Sphere, c, {0, d * 1.3f, 0.05f}, {d, d, d}));
  return p;
}
// A rice triangle on a dark seaweed base that rims it, a wide seaweed wrap on its front and a
// red plum on top: it reads as a rice ball on a pale cell, not as a white blot.
Parts Onigiri(Color rice) {
  // The base is 0.92 wide against the rice's 0.85, which leaves a dark rim. Both prisms need the
  // same half turn to stay aligned. The wrap reaches 0.40, just above the rice's top at 0.38, and
  // the plum reaches 0.42.
  return {P(S::Prism3, colour::nori, {0, 0.05f, 0}, {0.92f, 0.1f, 0.87f}, {0, 180, 0}),
          P(S::Prism3, rice, {0, 0.2f, 0}, {0.85f, 0.36f, 0.8f}, {0, 180, 0}),
          P(S::Box, colour::nori, {0, 0.2f, -0.2f}, {0.46f, 0.4f, 0.14f}),
          P(S::Sphere, colour::plum, {0, 0.39f, 0.06f}, {0.16f, 0.06f, 0.16f})};
}
// Each layer ends higher than the one below: the black roll at 0.40, the white face at 0.41 and
// the topping at 0.425. Equal heights would make the surfaces flicker against each other.
Parts Sushi(Color topping) {
  return {P(S::Cylinder, colour::black, {0, 0.2f, 0}, {0.7f, 0.4f, 0.7f}),
          P(S::Cylinder, colour::white, {0, 0.405f, 0}, {0.6f, 0.01f, 0.6f}),
          P(S::Cylinder, topping, {0, 0.415f, 0}, {0.25f, 0.02f, 0.25f})};
}
// The content is a thin disc on top of a solid cylinder, from 0.40 to 0.41; its smaller diameter
// leaves the cup's wall visible as a ring.
Parts Cup(Color c, Color content) {
  return {P(S::Cylinder, c, {0, 0.2f, 0}, {0.6f, 0.4f, 0.6f}),
          P(S::Cylinder, content, {0, 0.405f, 0}, {0.52f, 0.01f, 0.52f})};
}
// The three cylinders stack without gaps: body to 0.60, neck to 0.76, cap to 0.84. A change to one
// height has to move the centres above it.
Parts Bottle(Color body, Color cap) {
  return {P(S::Cylinder, body, {0, 0.3f, 0}, {0.5f, 0.6f, 0.5f}),
          P(S::Cylinder, body, {0, 0.68f, 0}, {0.25f, 0.16f, 0.25f}),
          P(S::Cylinder, cap, {0, 0.8f, 0}, {0.27f, 0.08f, 0.27f})};
}
// The layers run upwards from bread, 0 to 0.12, to the upper slice, 0.22 to 0.34. The filling and
// the green layer are wider than the bread so that their edges show from above. The green layer is
// there whatever filling is passed.
Parts Sandwich(Color bread, Color filling) {
  return {P(S::Prism3, bread, {0, 0.06f, 0}, {0.85f, 0.12f, 0.8f}),
          P(S::Prism3, filling, {0, 0.15f, 0}, {0.88f, 0.06f, 0.83f}),
          P(S::Prism3, colour::green, {0, 0.2f, 0}, {0.88f, 0.03f, 0.83f}),
          P(S::Prism3, bread, {0, 0.28f, 0}, {0.85f, 0.12f, 0.8f})};
}
// Two bread discs enclose a filling that is slightly wider, so its colour shows at the edge. The
// hole is a cream disc lying on the top at 0.38.
Parts Bagel(Color bread, Color filling) {
  return {P(S::Cylinder, bread, {0, 0.08f, 0}, {0.78f, 0.16f, 0.78f}),
          P(S::Cylinder, filling, {0, 0.19f, 0}, {0.8f, 0.06f, 0.8f}),
          P(S::Cylinder, bread, {0, 0.3f, 0}, {0.78f, 0.16f, 0.78f}),
          P(S::Cylinder, colour::cream, {0, 0.385f, 0}, {0.2f, 0.01f, 0.2f})};
}
Parts Egg() {
  return {P(S::Sphere, colour::white, {0, 0.22f, 0}, {0.5f, 0.44f, 0.65f}),
          P(S::Cylinder, colour::yellow, {0, 0.44f, 0}, {0.25f, 0.02f, 0.3f})};
}
// The iris is centred inside the white but reaches 0.42, just over the white's top at 0.40. Its
// shift towards -z makes the eye look to the side where Onigiri has its front.
Parts Eye(Color iris) {
  return {P(S::Sphere, colour::white, {0, 0.2f, 0}, {0.4f, 0.4f, 0.4f}),
          P(S::Sphere, iris, {0, 0.36f, -0.08f}, {0.18f, 0.12f, 0.18f})};
}
Parts Pudding() {
  return {P(S::Cylinder, colour::yellow, {0, 0.2f, 0}, {0.6f, 0.4f, 0.6f}),
          P(S::Cylinder, colour::chocolate, {0, 0.42f, 0}, {0.5f, 0.05f, 0.5f})};
}
Parts Flat(S shape, Color c, float w = 0.7f, float d = 0.7f, float h = 0.12f) {
  return {P(shape, c, {0, h / 2, 0}, {w, h, d})};
}
Parts Leaf(Color c) {
  return {P(S::Sphere, c, {0, 0.05f, 0}, {0.75f, 0.1f, 0.45f})};
}
// The crown starts at 0.245, below the stem's top at 0.30, so the two join. The lighter side
// florets sit at opposite z offsets to break the symmetry.
Parts Broccoli() {
  return {P(S::Cylinder, colour::lime, {0, 0.15f, 0}, {0.22f, 0.3f, 0.22f}),
          P(S::Sphere, colour::darkGreen, {0, 0.42f, 0}, {0.5f, 0.35f, 0.5f}),
          P(S::Sphere, colour::green, {-0.18f, 0.36f, 0.1f}, {0.3f, 0.25f, 0.3f}),
          P(S::Sphere, colour::green, {0.18f, 0.36f, -0.08f}, {0.3f, 0.25f, 0.3f})};
}

// Long looks (about 1.8 along x).

// A banana's crescent lying on its side: short capsules along an arc (bulging towards -z),
// thickest in the middle, with a brown tip and a stalk at the ends. `dz` moves it across.
void AddBanana(Parts& p, Color skin, float dz, float girth = 0.36f, float span = 1.6f) {
  constexpr int kPieces = 6;
  constexpr float kBend = 50;  // degrees from the middle to each end
  // Half the span is the radius times the sine of the bend, solved here for the radius: a span of
  // 1.6 gives 0.8 / sin 50, about 1.044, so the ends land at x = -0.8 and 0.8.
  const float radius = span / 2 / std::sin(glm::radians(kBend));
  // How far the ends lie from the middle of the arc in z, about 0.373 for the default span.
  const float sag = radius * (1 - std::cos(glm::radians(kBend)));
  // Point on the arc at an angle from its middle. Taking off half the sag centres the arc on dz:
  // for the default span the middle is at about dz - 0.187 and the ends at dz + 0.187. Half the
  // girth lifts the thickest part to rest on the floor.
  auto at = [&](float degrees) {
    const float a = glm::radians(degrees);
    return Vector3(radius * std::sin(a), girth / 2, dz - radius * std::cos(a) + radius - sag / 2);
  };
  // The chord covered by one piece, about 0.303 for the default span, lengthened by a quarter so
  // that neighbouring capsules overlap and the bends show no gaps.
  const float piece = 2 * radius * std::sin(glm::radians(kBend / kPieces)) * 1.25f;
  for (int k = 0; k < kPieces; ++k) {
    // The centre angle of each piece: the six steps of 16.7 degrees run from -41.7 to 41.7. kBend
    // is a float, so the division keeps its fraction.
    const float degrees = -kBend + kBend * (2 * k + 1) / kPieces;
    // Tapers towards the ends: about 0.99 of the girth for the two middle pieces and 0.82 for the
    // outermost.
    const float thick = girth * (0.7f + 0.3f * std::cos(glm::radians(degrees) * 1.6f));
    // The negative yaw turns the piece along the arc's tangent, because a positive turn about y
    // swings the x axis towards -z while the arc heads towards +z on its right side.
    p.push_back(P(S::Capsule, skin, at(degrees), {piece, thick, thick}, {0, -degrees, 0}));
  }
  const Vector3 tip = at(-kBend), stalk = at(kBend);
  p.push_back(P(S::Sphere, colour::chocolate, tip, {0.09f, 0.09f, 0.09f}));
  // The quarter turn about z lays the cylinder along x, so its 0.2 height becomes the stalk's
  // length; the offset pushes it out past the last capsule.
  p.push_back(
      P(S::Cylinder, colour::olive, stalk + Vector3(0.04f, 0, 0.02f), {0.11f, 0.2f, 0.11f}, {0, 0, 90}));
}
// Whole, it is a single skin-coloured arc. Peeled, the full-size arc takes the flesh colour and a
// shorter, thinner one in skin colour is added, doubling the parts from 8 to 16.
Parts Banana(bool peeled) {
  Parts p;
  AddBanana(p, peeled ? colour::flesh : colour::banana, 0);
  if (peeled)  // the peel hangs back from the stalk end
    AddBanana(p, colour::banana, 0.08f, 0.2f, 0.55f);
  return p;
}
Parts Bunch() {
  Parts p;
  // Places the bananas at dz -0.2, 0 and 0.2. The girth of 0.3 exceeds the 0.2 spacing, so they
  // press into each other as a bunch.
  for (int i = 0; i < 3; ++i) AddBanana(p, colour::banana, -0.2f + 0.2f * i, 0.3f);
  // A block over the stalks, whose centres are at x = 0.84, to tie the bananas together.
  p.push_back(P(S::RoundedBox, colour::olive, {0.85f, 0.18f, 0.05f}, {0.16f, 0.16f, 0.42f}));
  return p;
}
// The length is given as the z size, and the rotation lays it along x, the direction a Long
// footprint is built in.
Parts Sausage(Color c) {
  return {P(S::Capsule, c, {0, 0.17f, 0}, {0.34f, 0.34f, 1.7f}, {0, 90, 90})};
}
// The sausage is 1.85 long against the bun's 1.8, so its ends stick out. The yellow strip is
// centred at 0.56, just above the sausage's top at 0.55.
Parts Hotdog() {
  return {P(S::Capsule, colour::golden, {0, 0.2f, 0}, {0.7f, 0.4f, 1.8f}, {0, 90, 90}),
          P(S::Capsule, colour::red, {0, 0.4f, 0}, {0.3f, 0.3f, 1.85f}, {0, 90, 90}),
          P(S::Box, colour::yellow, {0, 0.56f, 0}, {1.2f, 0.03f, 0.06f})};
}
// The dots lie on the bar's top, from 0.30 to 0.32, at uneven places so that they look scattered.
Parts Bar(Color c, Color dots) {
  return {P(S::RoundedBox, c, {0, 0.15f, 0}, {1.7f, 0.3f, 0.6f}),
          P(S::Box, dots, {-0.4f, 0.31f, 0}, {0.15f, 0.02f, 0.15f}),
          P(S::Box, dots, {0.3f, 0.31f, 0.1f}, {0.15f, 0.02f, 0.15f})};
}
Parts Cucumber() {
  return {P(S::Capsule, colour::darkGreen, {0, 0.22f, 0}, {0.44f, 0.44f, 1.75f}, {0, 90, 90})};
}
Parts HalfLong(Color skin, Color flesh) {
  return {P(S::Capsule, skin, {0, 0.18f, 0}, {0.7f, 0.36f, 1.7f}, {0, 90, 90}),
          P(S::Box, flesh, {0, 0.36f, 0}, {1.2f, 0.02f, 0.5f})};
}
// The ham and the green layer are boxes between two capsules. The green one is wider, 0.66 against
// 0.62, so it stays visible beside the ham.
Parts SubSandwich() {
  return {P(S::Capsule, colour::golden, {0, 0.12f, 0}, {0.7f, 0.24f, 1.75f}, {0, 90, 90}),
          P(S::Box, colour::ham, {0, 0.26f, 0}, {1.5f, 0.06f, 0.62f}),
          P(S::Box, colour::green, {0, 0.3f, 0}, {1.5f, 0.03f, 0.66f}),
          P(S::Capsule, colour::golden, {0, 0.38f, 0}, {0.66f, 0.2f, 1.7f}, {0, 90, 90})};
}
Parts Taco() {
  return {P(S::Cylinder, colour::golden, {0, 0.3f, 0}, {0.6f, 1.7f, 0.6f}, {0, 0, 90}),
          P(S::Box, colour::green, {0, 0.55f, 0}, {1.4f, 0.08f, 0.3f}),
          P(S::Box, colour::red, {0.2f, 0.58f, 0}, {0.5f, 0.06f, 0.2f})};
}
Parts Biscotti() {
  return {P(S::RoundedBox, colour::tan, {0, 0.12f, 0}, {1.7f, 0.24f, 0.5f}),
          P(S::Box, colour::chocolate, {0, 0.25f, 0}, {1.5f, 0.02f, 0.3f})};
}
// Cylinders turned to lie along x, joined end to end: body from -0.8 to 0.5, neck to 0.8, cap to
// 0.9. All share the centre height 0.25, the body's radius, so the body rests on the floor and the
// neck stays on its axis.
Parts LongBottle(Color body, Color cap) {
  return {P(S::Cylinder, body, {-0.15f, 0.25f, 0}, {0.5f, 1.3f, 0.5f}, {0, 0, 90}),
          P(S::Cylinder, body, {0.65f, 0.25f, 0}, {0.25f, 0.3f, 0.25f}, {0, 0, 90}),
          P(S::Cylinder, cap, {0.85f, 0.25f, 0}, {0.27f, 0.1f, 0.27f}, {0, 0, 90})};
}

// Square looks (about 1.8 x 1.8).
Parts BigDisc(Color rim, Color face, Color dots) {
  // Heights step up from the rim at 0.16 through the face at 0.175 to the dots at 0.19, which
  // keeps every layer visible from above. The three dots are placed unevenly on purpose of looking
  // like toppings.
  return {P(S::Cylinder, rim, {0, 0.08f, 0}, {1.8f, 0.16f, 1.8f}),
          P(S::Cylinder, face, {0, 0.165f, 0}, {1.55f, 0.02f, 1.55f}),
          P(S::Cylinder, dots, {-0.4f, 0.18f, 0.3f}, {0.3f, 0.02f, 0.3f}),
          P(S::Cylinder, dots, {0.35f, 0.18f, -0.2f}, {0.3f, 0.02f, 0.3f}),
          P(S::Cylinder, dots, {0.1f, 0.18f, 0.5f}, {0.3f, 0.02f, 0.3f})};
}
Parts Waffle() {
  Parts p{P(S::RoundedBox, colour::golden, {0, 0.12f, 0}, {1.75f, 0.24f, 1.75f})};
  // Each pass adds one bar along z and one along x, at -0.45, 0 and 0.45, making a grid of six.
  // The bars are 0.01 thick and lie directly on the top at 0.24.
  for (int i = -1; i <= 1; ++i) {
    p.push_back(P(S::Box, colour::brown, {i * 0.45f, 0.245f, 0}, {0.08f, 0.01f, 1.6f}));
    p.push_back(P(S::Box, colour::brown, {0, 0.245f, i * 0.45f}, {1.6f, 0.01f, 0.08f}));
  }
  return p;
}
// The larger counterpart of Cake, with the same layer heights. The two balls sit at opposite
// corners and start at 0.42, sunk into the topping that ends at 0.46.
Parts BigCake(Color sponge, Color top) {
  return {P(S::RoundedBox, sponge, {0, 0.2f, 0}, {1.7f, 0.4f, 1.7f}),
          P(S::RoundedBox, top, {0, 0.43f, 0}, {1.72f, 0.06f, 1.72f}),
          P(S::Sphere, colour::red, {-0.4f, 0.52f, 0.4f}, {0.2f, 0.2f, 0.2f}),
          P(S::Sphere, colour::red, {0.4f, 0.52f, -0.4f}, {0.2f, 0.2f, 0.2f})};
}
// The flesh disc is centred on the skin's highest point, 0.6, and is wide enough to hide the
// dome's top, so the shape reads as cut flat.
Parts BigHalf(Color skin, Color flesh) {
  return {P(S::Sphere, skin, {0, 0.3f, 0}, {1.75f, 0.6f, 1.75f}),
          P(S::Cylinder, flesh, {0, 0.6f, 0}, {1.5f, 0.02f, 1.5f})};
}
// The centre starts at 0.09, slightly inside the 0.1 high plate, so no gap shows between them.
Parts MadeDish(Color rim, Color centre) {
  return {P(S::Cylinder, rim, {0, 0.05f, 0}, {1.8f, 0.1f, 1.8f}),
          P(S::Prism6, centre, {0, 0.15f, 0}, {1.1f, 0.12f, 1.1f})};
}

// Loose looks (small enough to drop anywhere).
Parts Pebble(Color c, float d = 0.25f) {
  return {P(S::Sphere, c, {0, d / 2, 0}, {d, d * 0.8f, d})};
}

// One row of the food table. The footprint is stated separately from the look, since a look does
// not decide it: Pebble serves both Loose and Single foods. The look is a function, so parts are
// built only when MakeFoods calls it.
struct Entry {
  int id;
  Footprint footprint;
  std::function<Parts()> look;
};

// The ids run from 1 to 170 and link each row to the FoodConfig row with the same id. A new food
// needs an unused id, because FindFoodModel stops at the first match. Pick a look whose size suits
// the footprint; nothing here checks that they agree.
std::vector<Entry> Entries() {
  using F = Footprint;
  namespace c = colour;
  return {
      {1, F::Long, [] { return Bunch(); }},
      {2, F::Long, [] { return Banana(true); }},
      {3, F::Single, [] { return Disc(c::banana, c::flesh, 0.55f, 0.1f); }},
      {4, F::Single, [] { return Broccoli(); }},
      {5, F::Single, [] { return Wedge(c::lime, c::orange); }},
      {6, F::Single, [] { return Cake(c::orange, c::white); }},
      {7, F::Loose, [] { return Berry(c::red, 0.3f); }},
      {8, F::Loose,
       [] {
         // The braces build a colour in place for a shade that the palette does not hold.
         return Berry({0.6f, 0.05f, 0.15f}, 0.3f);
       }},
      {9, F::Single, [] { return Disc(c::golden, c::brown, 0.8f, 0.2f); }},
      {10, F::Single, [] { return Nugget(c::golden); }},
      {11, F::Single,
       [] {
         return Nugget({0.8f, 0.5f, 0.2f});
       }},
      {12, F::Single,
       [] {
         return Nugget({0.95f, 0.7f, 0.35f});
       }},
      {13, F::Single, [] { return Chip(c::yellow); }},
      {14, F::Single,
       [] {
         return Chip({0.95f, 0.75f, 0.3f});
       }},
      {15, F::Single,
       [] {
         return Chip({0.9f, 0.45f, 0.2f});
       }},
      {16, F::Single, [] { return Cake(c::chocolate, c::brown); }},
      {17, F::Single, [] { return Croissant(c::golden); }},
      {18, F::Single,
       [] {
         return Croissant({0.92f, 0.68f, 0.3f});
       }},
      {19, F::Single,
       [] {
         return Croissant({0.8f, 0.52f, 0.22f});
       }},
      {20, F::Long, [] { return Cucumber(); }},
      {21, F::Single, [] { return Disc(c::darkGreen, c::lime, 0.65f, 0.12f); }},
      {22, F::Single, [] { return Cupcake(c::pink, c::white); }},
      {23, F::Single, [] { return Cupcake(c::sky, c::pink); }},
      {24, F::Single, [] { return Donut(c::golden, c::pink); }},
      {25, F::Single, [] { return Donut(c::golden, c::chocolate); }},
      {26, F::Single, [] { return Donut(c::golden, c::white); }},
      {27, F::Single, [] { return Donut(c::golden, c::sky); }},
      {28, F::Loose,
       [] {
         return Berry({0.9f, 0.25f, 0.3f}, 0.26f);
       }},
      {29, F::Long, [] { return Bar(c::tan, c::chocolate); }},
      {30, F::Long, [] { return Bar(c::golden, c::red); }},
      {31, F::Long, [] { return Bar(c::brown, c::white); }},
      {32, F::Single, [] { return Cluster(c::lime, 0.28f); }},
      {33, F::Single, [] { return Cluster(c::purple); }},
      {34, F::Single, [] { return Cluster(c::lime); }},
      {35, F::Single, [] { return Half(c::lime, c::pink); }},
      {36, F::Long, [] { return Hotdog(); }},
      {37, F::Long, [] { return Sausage(c::golden); }},
      {38, F::Long, [] { return Sausage(c::red); }},
      {39, F::Single, [] { return Half(c::brown, c::green); }},
      {40, F::Single, [] { return Disc(c::brown, c::green, 0.6f, 0.1f); }},
      {41, F::Single, [] { return Disc(c::green, c::lime, 0.6f, 0.1f); }},
      {42, F::Single, [] { return Wedge(c::yellow, c::cream, 0.6f); }},
      {43, F::Single, [] { return Wedge(c::green, c::yellow, 0.7f); }},
      {44, F::Single, [] { return Ball(c::yellow, 0.65f); }},
      {45, F::Single, [] { return Onigiri(c::white); }},
      {46, F::Single, [] { return Onigiri(c::cream); }},
      {47, F::Single,
       [] {
         return Onigiri({0.95f, 0.85f, 0.9f});
       }},
      {48, F::Single,
       [] {
         return Onigiri({0.9f, 0.95f, 0.85f});
       }},
      {49, F::Single,
       [] {
         return Half(c::orange, {1.0f, 0.75f, 0.3f});
       }},
      {50, F::Single,
       [] {
         return Wedge(c::orange, {1.0f, 0.75f, 0.3f});
       }},
      {51, F::Long, [] { return HalfLong(c::orange, c::salmon); }},
      {52, F::Square, [] { return BigHalf(c::brown, c::yellow); }},
      {53, F::Square, [] { return BigDisc(c::yellow, c::banana, c::cream); }},
      {54, F::Square, [] { return BigDisc(c::golden, c::red, c::yellow); }},
      {55, F::Single, [] { return Wedge(c::golden, c::red, 0.85f); }},
      {56, F::Loose, [] { return Pebble(c::red, 0.3f); }},
      {57, F::Loose, [] { return Pebble(c::yellow, 0.3f); }},
      {58, F::Single, [] { return Sandwich(c::toast, c::yellow); }},
      {59, F::Single, [] { return Sandwich(c::toast, c::ham); }},
      {60, F::Single, [] { return Sandwich(c::cream, c::pink); }},
      {61, F::Long, [] { return SubSandwich(); }},
      {62, F::Single, [] { return Ball(c::golden, 0.7f); }},
      {63, F::Single, [] { return Cup(c::white, c::red); }},
      {64, F::Single, [] { return Cup(c::white, c::yellow); }},
      {65, F::Single, [] { return Cup(c::white, c::brown); }},
      {66, F::Single, [] { return Star(c::yellow); }},
      {67, F::Single, [] { return Star(c::banana); }},
      {68, F::Single, [] { return Berry(c::red, 0.6f); }},
      {69, F::Single, [] { return Half(c::red, c::pink, 0.6f); }},
      {70, F::Single, [] { return Berry(c::red, 0.55f); }},
      {71, F::Single, [] { return Sushi(c::salmon); }},
      {72, F::Single, [] { return Sushi(c::green); }},
      {73, F::Single, [] { return Sushi(c::orange); }},
      {74, F::Long, [] { return Taco(); }},
      {75, F::Loose, [] { return Pebble(c::red, 0.32f); }},
      {76, F::Square, [] { return Waffle(); }},
      {77, F::Single, [] { return Cup(c::white, c::pink); }},
      {78, F::Single, [] { return Bottle(c::orange, c::white); }},
      {79, F::Single, [] { return Cake(c::pink, c::white); }},
      {80, F::Square, [] { return BigCake(c::cream, c::white); }},
      {81, F::Single, [] { return Bagel(c::golden, c::green); }},
      {82, F::Single, [] { return Bagel(c::golden, c::white); }},
      {83, F::Single, [] { return Bagel(c::golden, c::salmon); }},
      {84, F::Single, [] { return Sandwich(c::golden, c::ham); }},
      {85, F::Long, [] { return Biscotti(); }},
      {86, F::Single, [] { return Egg(); }},
      {87, F::Single, [] { return Bottle(c::red, c::white); }},
      {88, F::Single, [] { return Bottle(c::green, c::white); }},
      {89, F::Single, [] { return Bottle(c::purple, c::white); }},
      {90, F::Single, [] { return Pudding(); }},
      {91, F::Long, [] { return LongBottle(c::sky, c::blue); }},
      {92, F::Long, [] { return LongBottle(c::lime, c::white); }},
      {93, F::Long, [] { return LongBottle(c::orange, c::white); }},
      {94, F::Long, [] { return LongBottle(c::pink, c::white); }},
      {95, F::Single, [] { return Ball(c::red, 0.7f); }},
      {96, F::Long,
       [] {
         return LongBottle({0.8f, 0.92f, 1.0f}, c::blue);
       }},
      {97, F::Single, [] { return Cluster(c::purple, 0.26f); }},
      {98, F::Single, [] { return Cluster(c::lime, 0.26f); }},
      {99, F::Single,
       [] {
         return Cluster({0.6f, 0.1f, 0.3f}, 0.26f);
       }},
      {100, F::Single,
       [] {
         return Cluster({0.4f, 0.1f, 0.4f}, 0.3f);
       }},
      {101, F::Loose, [] { return Pebble(c::blue, 0.24f); }},
      {102, F::Single, [] { return Ball(c::golden, 0.8f); }},
      {103, F::Loose, [] { return Pebble(c::cashew, 0.26f); }},
      {104, F::Single, [] { return Disc(c::darkGreen, c::white, 0.4f, 0.08f); }},
      {105, F::Single, [] { return Disc(c::darkGreen, c::white, 0.4f, 0.08f); }},
      {106, F::Single, [] { return Flat(S::Capsule, c::darkGreen, 0.2f, 0.6f, 0.1f); }},
      {107, F::Single, [] { return Flat(S::Capsule, c::green, 0.2f, 0.6f, 0.1f); }},
      {108, F::Single, [] { return Flat(S::Capsule, c::darkGreen, 0.15f, 0.4f, 0.08f); }},
      {109, F::Single, [] { return Flat(S::Capsule, c::darkGreen, 0.15f, 0.4f, 0.08f); }},
      {110, F::Single, [] { return Eye(c::black); }},
      {111, F::Single, [] { return Eye(c::brown); }},
      {112, F::Single, [] { return Eye(c::blue); }},
      {113, F::Single, [] { return Eye(c::green); }},
      {114, F::Single, [] { return Eye(c::purple); }},
      {115, F::Single, [] { return Cluster(c::purple, 0.32f); }},
      {116, F::Single, [] { return Ball(c::lime, 0.8f); }},
      {117, F::Single, [] { return Half(c::lime, c::cream, 0.7f); }},
      {118, F::Single, [] { return Leaf(c::lime); }},
      {119, F::Single, [] { return Leaf(c::lime); }},
      {120, F::Single, [] { return Disc(c::ham, c::pink, 0.3f, 0.08f); }},
      {121, F::Single, [] { return Half(c::brown, c::green, 0.35f); }},
      {122, F::Single, [] { return Half(c::brown, c::green, 0.35f); }},
      {123, F::Single, [] { return Flat(S::Capsule, c::red, 0.15f, 0.5f, 0.08f); }},
      {124, F::Single, [] { return Flat(S::RoundedBox, c::brown, 0.3f, 0.5f, 0.15f); }},
      {125, F::Single, [] { return Flat(S::Capsule, c::red, 0.18f, 0.55f, 0.08f); }},
      {126, F::Single, [] { return Pebble(c::pink, 0.3f); }},
      {127, F::Loose, [] { return Pebble(c::brown, 0.26f); }},
      {128, F::Loose, [] { return Pebble(c::tan, 0.2f); }},
      {129, F::Loose, [] { return Pebble(c::grey, 0.2f); }},
      {130, F::Single, [] { return Flat(S::Cylinder, c::ham, 0.7f, 0.7f, 0.06f); }},
      {131, F::Loose,
       [] {
         return Pebble({0.8f, 0.1f, 0.3f}, 0.3f);
       }},
      {132, F::Single, [] { return Flat(S::RoundedBox, c::brown, 0.3f, 0.5f, 0.15f); }},
      {133, F::Single, [] { return Flat(S::RoundedBox, c::tan, 0.7f, 0.45f, 0.2f); }},
      {134, F::Single, [] { return Flat(S::RoundedBox, c::red, 0.75f, 0.2f, 0.1f); }},
      {135, F::Single, [] { return Flat(S::Cylinder, c::ham, 0.7f, 0.7f, 0.05f); }},
      {136, F::Single, [] { return Half(c::red, c::pink, 0.45f); }},
      {137, F::Single, [] { return Half(c::red, c::pink, 0.45f); }},
      {138, F::Single, [] { return Flat(S::Cylinder, c::brown, 0.35f, 0.35f, 0.5f); }},
      {139, F::Single, [] { return Flat(S::Box, c::black, 0.6f, 0.04f, 0.04f); }},
      {140, F::Single, [] { return Pebble(c::blue, 0.3f); }},
      {141, F::Single, [] { return Disc(c::golden, c::tan, 0.8f, 0.2f); }},
      {142, F::Single, [] { return Wedge(c::sky, c::white, 0.45f); }},
      {143, F::Single, [] { return Wedge(c::sky, c::white, 0.45f); }},
      {144, F::Single, [] { return Wedge(c::blue, c::sky, 0.55f); }},
      {145, F::Single, [] { return Wedge(c::blue, c::sky, 0.55f); }},
      {146, F::Single, [] { return Leaf(c::green); }},
      {147, F::Single, [] { return Flat(S::Capsule, c::red, 0.2f, 0.6f, 0.1f); }},
      {148, F::Single, [] { return Ball(c::orange, 0.8f); }},
      {149, F::Single, [] { return Wedge(c::orange, c::yellow, 0.45f); }},
      {150, F::Single, [] { return Wedge(c::orange, c::yellow, 0.45f); }},
      {151, F::Single, [] { return Leaf(c::orange); }},
      {152, F::Single, [] { return Leaf(c::orange); }},
      {153, F::Single, [] { return Pebble(c::red, 0.3f); }},
      {154, F::Single, [] { return Disc(c::darkGreen, c::lime, 0.35f, 0.06f); }},
      {155, F::Single, [] { return Leaf(c::darkGreen); }},
      {156, F::Loose, [] { return Pebble(c::blue, 0.22f); }},
      {157, F::Single, [] { return Disc(c::darkGreen, c::lime, 0.6f, 0.12f); }},
      {158, F::Single, [] { return Half(c::lime, c::cream, 0.35f); }},
      {159, F::Square, [] { return MadeDish(c::white, c::green); }},
      {160, F::Square, [] { return MadeDish(c::white, c::orange); }},
      {161, F::Square, [] { return MadeDish(c::white, c::red); }},
      {162, F::Square, [] { return MadeDish(c::sky, c::yellow); }},
      {163, F::Square, [] { return MadeDish(c::pink, c::lime); }},
      {164, F::Square, [] { return MadeDish(c::white, c::purple); }},
      {165, F::Single, [] { return Star(c::yellow, 6); }},
      {166, F::Single, [] { return Half(c::orange, c::yellow, 0.65f); }},
      {167, F::Single, [] { return Wedge(c::orange, c::yellow, 0.65f); }},
      {168, F::Single, [] { return Wedge(c::orange, c::banana, 0.65f); }},
      {169, F::Single, [] { return Ball(c::grey, 0.6f); }},
      {170, F::Single, [] { return Eye(c::yellow); }},
  };
}

// Joins each entry with its FoodConfig row for the name and runs its look to get the parts.
// FoodConfig has to be loaded before the first FoodModels call, since this runs once and the names
// are not looked up again.
std::vector<FoodModel> MakeFoods() {
  std::vector<FoodModel> foods;
  // The temporary vector lives until the loop ends, so the reference to each entry stays valid.
  for (Entry& e : Entries()) {
    const Class_FoodConfig* row = FoodConfig::list.Find(e.id);
    // A food without a config row is still added, with an empty name, so it can be found by id.
    foods.push_back({e.id, row ? row->PrefabsName : std::string(), e.footprint, e.look()});
  }
  return foods;
}

}  // namespace

const std::vector<FoodModel>& FoodModels() {
  // Built on the first call, then reused unchanged; the pointers from FindFoodModel therefore stay
  // valid.
  static const std::vector<FoodModel> foods = MakeFoods();
  return foods;
}

// Linear search by id rather than indexing, so ids need not match positions, which start at 0
// while ids start at 1. Returns null for an unknown id.
const FoodModel* FindFoodModel(int foodId) {
  for (auto& f : FoodModels())
    if (f.id == foodId) return &f;
  return nullptr;
}
