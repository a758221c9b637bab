#pragma once
// Where the level's shared objects live: the parent of the hint spheres and of the loose
// objects. The level editor brings its own while it exists; otherwise the level controller's.
namespace engine {
class Transform;
}

struct LevelAnchors {
  // The parent of the hint spheres, or nullptr when no level controller exists.
  static engine::Transform* GreenTips();
  static engine::Transform* GameArea();
};
