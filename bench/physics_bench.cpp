// Ray queries and resting bodies in a scene the size of a laid-out level: three boxes with a
// compound shell and sixteen cells each, ten dishes, thirty foods. A pointer press costs one
// RaycastAll; a frame with dropped foods runs their bodies on the fixed step.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using namespace engine;

void BuildLevel() {
  for (int b = 0; b < 3; ++b) {
    auto* box = GameObject::Create("box");
    box->transform().SetPosition({b * 5.0f, 0, 0});
    auto* floor = box->AddComponent<BoxCollider>();
    floor->size = {4, 0.2f, 4};
    for (int w = 0; w < 4; ++w) {
      auto* wall = box->AddComponent<BoxCollider>();
      wall->center = {w < 2 ? (w == 0 ? -2 : 2) : 0, 0.5f, w >= 2 ? (w == 2 ? -2 : 2) : 0};
      wall->size = w < 2 ? Vector3(0.1f, 1, 4) : Vector3(4, 1, 0.1f);
    }
    for (int c = 0; c < 16; ++c) {
      auto* cell = GameObject::Create("cell", &box->transform());
      cell->transform().SetLocalPosition({(c % 4) - 1.5f, 0.11f, (c / 4) - 1.5f});
      cell->AddComponent<BoxCollider>()->size = {0.9f, 0.01f, 0.9f};
    }
  }
  for (int d = 0; d < 10; ++d) {
    auto* dish = GameObject::Create("dish");
    dish->transform().SetPosition({d * 1.2f, 0, -5});
    dish->AddComponent<BoxCollider>()->size = {1, 0.1f, 1};
    for (int f = 0; f < 3; ++f) {
      auto* food = GameObject::Create("food", &dish->transform());
      food->transform().SetLocalPosition({0, 0.2f + f * 0.3f, 0});
      food->AddComponent<SphereCollider>()->radius = 0.15f;
    }
  }
}

void BM_RaycastAllLevel(benchmark::State& state) {
  Engine engine;
  BuildLevel();
  Ray ray{{5, 10, -8}, glm::normalize(Vector3(0, -10, 8))};
  for (auto _ : state) benchmark::DoNotOptimize(Physics::RaycastAll(ray));
}
BENCHMARK(BM_RaycastAllLevel);

void BM_FrameWithRestingFoods(benchmark::State& state) {
  Engine engine;
  BuildLevel();
  for (int i = 0; i < 5; ++i) {
    auto* food = GameObject::Create("dropped");
    food->transform().SetPosition({i * 0.8f - 1.6f, 3, 0});
    food->AddComponent<BoxCollider>()->size = Vector3(0.5f);
    food->AddComponent<Rigidbody>()->drag = 2;
  }
  for (int i = 0; i < 300; ++i) engine.Tick(1.0f / 60);  // let them land
  for (auto _ : state) engine.Tick(1.0f / 60);
}
BENCHMARK(BM_FrameWithRestingFoods);

}  // namespace
