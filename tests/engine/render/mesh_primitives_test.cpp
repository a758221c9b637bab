/*
 * Tests the generated mesh shapes and the operations on meshes. One table of shapes drives three
 * parameterised tests, which check counts and bounds, then the winding of each triangle against
 * its normals, then that the normals face outwards. The separate tests after them cover the
 * rounded box surface, appending and splitting into submeshes, revision numbers and transformed
 * bounds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh.h"

using namespace engine;

namespace {

struct PrimitiveCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vector3 size;  // expected bounds size
  int vertices;  // -1: not pinned
  int indices;   // -1: not pinned
};

// The pinned counts follow from the segments. A plane of 10 x 10 cells has 11 x 11 = 121 vertices
// and 10 x 10 x 6 = 600 indices. A sphere of 12 x 8 has 13 x 9 = 117 vertices, one column more
// than its segments, and (192 - 24) x 3 = 504 indices, since the cells at the two poles are single
// triangles.
const PrimitiveCase kCases[] = {
    {"Box",
     [] {
       return Mesh::Box({2, 3, 4});
     },
     {2, 3, 4},
     24,
     36},
    {"RoundedBox",
     [] {
       return Mesh::RoundedBox({2, 1, 1}, 0.2f, 3);
     },
     {2, 1, 1},
     -1,
     -1},
    {"RoundedBoxFullyRound",
     [] {
       return Mesh::RoundedBox({1, 1, 1}, 0.5f, 4);
     },
     {1, 1, 1},
     -1,
     -1},
    {"Cylinder", [] { return Mesh::Cylinder(0.5f, 2, 16); }, {1, 2, 1}, 17 * 2 + 2 * 18, 16 * 6 + 2 * 16 * 3},
    {"Sphere", [] { return Mesh::Sphere(0.5f, 12, 8); }, {1, 1, 1}, 13 * 9, (12 * 8 * 2 - 2 * 12) * 3},
    {"Capsule", [] { return Mesh::Capsule(0.5f, 3, 12, 4); }, {1, 3, 1}, -1, -1},
    {"Plane", [] { return Mesh::Plane(10, 6, 10); }, {10, 0, 6}, 121, 600},
};

class MeshPrimitiveTest : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(MeshPrimitiveTest, CountsBoundsAndNormals) {
  const PrimitiveCase& c = GetParam();
  auto mesh = c.make();
  ASSERT_FALSE(mesh->triangles.empty());
  if (c.vertices >= 0) {
    EXPECT_EQ(static_cast<int>(mesh->vertices.size()), c.vertices);
  }
  if (c.indices >= 0) {
    EXPECT_EQ(static_cast<int>(mesh->triangles.size()), c.indices);
  }
  EXPECT_EQ(mesh->normals.size(), mesh->vertices.size());
  EXPECT_EQ(mesh->uv.size(), mesh->vertices.size());
  EXPECT_EQ(mesh->triangles.size() % 3, 0u);
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(mesh->bounds().size()[axis], c.size[axis], 1e-4f) << axis;
  // The shapes are centred on the origin, which the outward test below relies on.
  EXPECT_NEAR(glm::length(mesh->bounds().center), 0, 1e-4f);
  for (auto& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1, 1e-4f);
}

TEST_P(MeshPrimitiveTest, TrianglesWindClockwiseTowardsTheirNormals) {
  auto mesh = GetParam().make();
  for (size_t i = 0; i < mesh->triangles.size(); i += 3) {
    uint32_t a = mesh->triangles[i], b = mesh->triangles[i + 1], c = mesh->triangles[i + 2];
    ASSERT_LT(std::max({a, b, c}), mesh->vertices.size());
    auto& v = mesh->vertices;
    // The cross product of two edges has to point to the same side as the summed corner normals;
    // swapping two corners would flip its sign. A triangle without area gives zero and fails as
    // well.
    Vector3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
    Vector3 normal = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
    ASSERT_GT(glm::dot(face, normal), 0) << "triangle " << i / 3;
  }
}

TEST_P(MeshPrimitiveTest, ConvexShapesFaceOutwards) {
  auto mesh = GetParam().make();
  // A flat plane has no inside, so its normals are compared with straight up instead.
  if (mesh->name == "Plane") {
    for (auto& n : mesh->normals) EXPECT_EQ(n, Vector3(0, 1, 0));
    return;
  }
  // In a convex shape around the origin a vertex's own position points outwards, so its dot
  // product with an outward normal cannot be negative.
  for (size_t i = 0; i < mesh->vertices.size(); ++i)
    EXPECT_GE(glm::dot(mesh->normals[i], mesh->vertices[i]), 0) << "vertex " << i;
}

INSTANTIATE_TEST_SUITE_P(All, MeshPrimitiveTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshTest, RoundedBoxPointsLieOnTheRoundedSurface) {
  const float r = 0.25f;
  auto mesh = Mesh::RoundedBox({2, 1, 1}, r, 4);
  // The inner box has the half size less the radius, here (0.75, 0.25, 0.25). Clamping a point to
  // it finds the nearest inner point, which has to be exactly r away, on flat faces too: (1, 0, 0)
  // clamps to (0.75, 0, 0).
  Vector3 inner = Vector3(1, 0.5f, 0.5f) - Vector3(r);
  for (auto& p : mesh->vertices) {
    Vector3 q = glm::clamp(p, -inner, inner);
    EXPECT_NEAR(glm::length(p - q), r, 1e-4f);
  }
}

TEST(MeshTest, RoundedBoxWithoutRadiusIsABox) {
  auto mesh = Mesh::RoundedBox({1, 1, 1}, 0, 4);
  // Six faces of four corners make 24, as for the plain box; the segment count adds nothing at
  // radius 0.
  EXPECT_EQ(mesh->vertices.size(), 24u);
}

TEST(MeshTest, AppendAsSubMeshesKeepsSlotsAndWinding) {
  Mesh combined;
  combined.Append(*Mesh::Box(), Matrix4(1), true);
  // A mirrored copy must still wind clockwise towards its (mirrored) normals.
  combined.Append(*Mesh::Box(), glm::scale(glm::translate(Matrix4(1), {3, 0, 0}), {-1, 1, 1}), true);
  ASSERT_EQ(combined.subMeshCount(), 2);
  EXPECT_EQ(combined.GetSubMesh(0).indexCount, 36u);
  EXPECT_EQ(combined.GetSubMesh(1).indexStart, 36u);
  EXPECT_EQ(combined.GetSubMesh(1).indexCount, 36u);
  // One box spans -0.5 to 0.5 and the other 2.5 to 3.5, together 4.
  EXPECT_NEAR(combined.bounds().size().x, 3.0f + 1.0f, 1e-5f);
  auto& v = combined.vertices;
  // Index 36 is the first of the mirrored box. Mirroring reverses the turn of a triangle, so this
  // holds only if Append reverses the corner order to match.
  for (size_t i = 36; i < combined.triangles.size(); i += 3) {
    uint32_t a = combined.triangles[i], b = combined.triangles[i + 1], c = combined.triangles[i + 2];
    EXPECT_GT(glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), combined.normals[a]), 0);
  }
}

TEST(MeshTest, SubMeshesFromTriangleLists) {
  Mesh m = *Mesh::Box();
  std::vector<uint32_t> all = m.triangles;
  // The 36 indices are split into 6 and 30 and stored one after the other. Slot 2 is past the last
  // submesh and yields an empty range.
  m.SetTriangleLists({{all.begin(), all.begin() + 6}, {all.begin() + 6, all.end()}});
  EXPECT_EQ(m.subMeshCount(), 2);
  EXPECT_EQ(m.GetSubMesh(1).indexStart, 6u);
  EXPECT_EQ(m.GetSubMesh(1).indexCount, 30u);
  EXPECT_EQ(m.GetSubMesh(2).indexCount, 0u);
}

TEST(MeshTest, ChangesAndCopiesGetNewRevisions) {
  auto box = Mesh::Box();
  uint64_t before = box->revision();
  // A copy can change apart from its source, so sharing a revision would let one number stand for
  // two different meshes.
  Mesh copy = *box;
  EXPECT_NE(copy.revision(), before);
  box->MarkChanged();
  EXPECT_NE(box->revision(), before);
}

TEST(MeshTest, BoundsTransformedByRotation) {
  // The size (2, 1, 0.5) gives half extents (1, 0.5, 0.25), and a quarter turn about y swaps x and
  // z.
  Bounds b({0, 0, 0}, {2, 1, 0.5f});
  auto r = TransformBounds(b, glm::rotate(Matrix4(1), glm::radians(90.0f), Vector3(0, 1, 0)));
  EXPECT_NEAR(r.extents.x, 0.25f, 1e-5f);
  EXPECT_NEAR(r.extents.z, 1.0f, 1e-5f);
}

}  // namespace
