#pragma once
// Where the level's shared objects live: the parent of the hint spheres is the level
// controller's (the level editor brings its own while it exists).
namespace engine {
class Transform;
}

struct LevelAnchors {
  // The parent of the hint spheres, or nullptr when no level controller exists.
  static engine::Transform* GreenTips();
};
