// The primitive shapes. Each is built from vertices with their true normals; triangles are
// added through Builder::Triangle, which winds every triangle clockwise seen from the side
// its normals face, so no shape has to get its winding right by hand.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

struct Builder {
  std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();

  uint32_t Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
    mesh->vertices.push_back(p);
    mesh->normals.push_back(n);
    mesh->uv.push_back(uv);
    return static_cast<uint32_t>(mesh->vertices.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c) {
    auto& v = mesh->vertices;
    Vector3 face = glm::cross(v[b] - v[a], v[c] - v[a]);
    if (glm::dot(face, face) < 1e-14f) return;  // degenerate (a pole); draws nothing
    Vector3 normal = mesh->normals[a] + mesh->normals[b] + mesh->normals[c];
    if (glm::dot(face, normal) < 0) std::swap(b, c);
    mesh->triangles.insert(mesh->triangles.end(), {a, b, c});
  }
  // Two triangles over a quad given in order around its edge.
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A grid of (columns + 1) x (rows + 1) vertices made by `at(i, j)`; quads between them.
  template <class F>
  void Grid(int columns, int rows, F&& at) {
    auto first = static_cast<uint32_t>(mesh->vertices.size());
    for (int j = 0; j <= rows; ++j)
      for (int i = 0; i <= columns; ++i) at(i, j);
    auto index = [&](int i, int j) { return first + static_cast<uint32_t>(j * (columns + 1) + i); };
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i)
        Quad(index(i, j), index(i + 1, j), index(i + 1, j + 1), index(i, j + 1));
  }
  std::shared_ptr<Mesh> Done(const char* name) {
    mesh->name = name;
    mesh->RecalculateBounds();
    mesh->MarkChanged();
    return mesh;
  }
};

// The six faces of a box: outward normal and the two axes that span the face.
struct Face {
  Vector3 normal, u, v;
};
constexpr Face kFaces[6] = {
    {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
};

// A surface of revolution about y: a profile of (radius, y) points with their normals in the
// profile plane (nr outwards, ny up), turned through `segments` steps.
struct ProfilePoint {
  float radius, y, nr, ny, v;
};
void Lathe(Builder& b, const std::vector<ProfilePoint>& profile, int segments) {
  b.Grid(segments, static_cast<int>(profile.size()) - 1, [&](int i, int j) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    float c = std::cos(a), s = std::sin(a);
    const ProfilePoint& p = profile[j];
    Vector3 n = Vector3(p.nr * c, p.ny, p.nr * s);
    b.Vertex({p.radius * c, p.y, p.radius * s}, glm::length(n) > 0 ? glm::normalize(n) : n,
             {static_cast<float>(i) / static_cast<float>(segments), p.v});
  });
}

// A flat disc at height y facing up (ny 1) or down (ny -1).
void Disc(Builder& b, float radius, float y, float ny, int segments) {
  uint32_t centre = b.Vertex({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
  std::vector<uint32_t> rim;
  for (int i = 0; i <= segments; ++i) {
    float a = kTau * static_cast<float>(i) / static_cast<float>(segments);
    rim.push_back(b.Vertex({radius * std::cos(a), y, radius * std::sin(a)}, {0, ny, 0},
                           {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)}));
  }
  for (int i = 0; i < segments; ++i) b.Triangle(centre, rim[i], rim[i + 1]);
}

// Profile of a half sphere of `radius` around height `y0`, from its pole to its equator;
// `below` for the lower half.
void HemisphereProfile(std::vector<ProfilePoint>& out, float radius, float y0, bool below, int rings) {
  for (int k = 0; k <= rings; ++k) {
    float polar = static_cast<float>(k) / static_cast<float>(rings) * std::numbers::pi_v<float> / 2;
    float nr = std::sin(polar), ny = std::cos(polar) * (below ? -1.0f : 1.0f);
    out.push_back({radius * nr, y0 + radius * ny, nr, ny, 0});
  }
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Box(const Vector3& size) {
  Builder b;
  Vector3 h = size * 0.5f;
  for (const Face& f : kFaces) {
    b.Grid(1, 1, [&](int i, int j) {
      Vector3 p = f.normal + f.u * static_cast<float>(i * 2 - 1) + f.v * static_cast<float>(j * 2 - 1);
      b.Vertex(p * h, f.normal, {static_cast<float>(i), static_cast<float>(j)});
    });
  }
  return b.Done("Box");
}

std::shared_ptr<Mesh> Mesh::RoundedBox(const Vector3& size, float radius, int segments) {
  Vector3 h = size * 0.5f;
  radius = std::min({radius, h.x, h.y, h.z});
  if (radius <= 1e-5f || segments < 1) return Box(size);
  // Each face is a grid whose lines crowd into the rounded bands near its edges; every grid
  // point is pulled onto the rounded surface around the inner (shrunk) box.
  Vector3 inner = h - Vector3(radius);
  auto steps = [&](float half) {
    std::vector<float> s;
    for (int k = 0; k <= segments; ++k) s.push_back(-half + radius * static_cast<float>(k) / segments);
    for (int k = segments; k >= 0; --k) s.push_back(half - radius * static_cast<float>(k) / segments);
    if (half - radius <= 1e-5f) s.erase(s.begin() + segments);  // no flat middle: one line, not two
    return s;
  };
  Builder b;
  for (const Face& f : kFaces) {
    float hu = glm::dot(glm::abs(f.u), h), hv = glm::dot(glm::abs(f.v), h),
          hn = glm::dot(glm::abs(f.normal), h);
    auto su = steps(hu), sv = steps(hv);
    int cols = static_cast<int>(su.size()) - 1, rows = static_cast<int>(sv.size()) - 1;
    b.Grid(cols, rows, [&](int i, int j) {
      Vector3 p = f.normal * hn + f.u * su[i] + f.v * sv[j];
      Vector3 q = glm::clamp(p, -inner, inner);
      Vector3 n = glm::normalize(p - q);
      b.Vertex(q + n * radius, n, {(su[i] + hu) / (2 * hu), (sv[j] + hv) / (2 * hv)});
    });
  }
  return b.Done("RoundedBox");
}

std::shared_ptr<Mesh> Mesh::Cylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  float hy = height / 2;
  Lathe(b, {{radius, -hy, 1, 0, 0}, {radius, hy, 1, 0, 1}}, segments);
  Disc(b, radius, hy, 1, segments);
  Disc(b, radius, -hy, -1, segments);
  return b.Done("Cylinder");
}

std::shared_ptr<Mesh> Mesh::Sphere(float radius, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 2);
  std::vector<ProfilePoint> profile;
  for (int k = 0; k <= rings; ++k) {
    float polar = std::numbers::pi_v<float> * static_cast<float>(k) / static_cast<float>(rings);
    float nr = std::sin(polar), ny = -std::cos(polar);  // from the bottom pole up
    profile.push_back({radius * nr, radius * ny, nr, ny, static_cast<float>(k) / static_cast<float>(rings)});
  }
  Builder b;
  Lathe(b, profile, segments);
  return b.Done("Sphere");
}

std::shared_ptr<Mesh> Mesh::Capsule(float radius, float height, int segments, int capRings) {
  segments = std::max(segments, 3);
  capRings = std::max(capRings, 1);
  float half = std::max(height / 2 - radius, 0.0f);  // half the straight part
  std::vector<ProfilePoint> profile, top;
  HemisphereProfile(profile, radius, -half, true, capRings);
  HemisphereProfile(top, radius, half, false, capRings);
  profile.insert(profile.end(), top.rbegin(), top.rend());  // up from the equator to the top pole
  float total = 2 * (half + radius);
  for (auto& p : profile) p.v = (p.y + total / 2) / total;
  Builder b;
  Lathe(b, profile, segments);
  return b.Done("Capsule");
}

std::shared_ptr<Mesh> Mesh::Plane(float width, float depth, int subdivisions) {
  subdivisions = std::max(subdivisions, 1);
  Builder b;
  float n = static_cast<float>(subdivisions);
  b.Grid(subdivisions, subdivisions, [&](int i, int j) {
    float u = static_cast<float>(i) / n, v = static_cast<float>(j) / n;
    b.Vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, {0, 1, 0}, {u, v});
  });
  return b.Done("Plane");
}

}  // namespace engine
