#pragma once
// What the put-in controller needs from whoever runs the level: the level controller during
// play, the level editor while it exists. Both implement this one interface, so the put-in
// controller never asks which of them it works for.
namespace engine {
class Transform;
}

class LevelHost {
 public:
  virtual ~LevelHost() = default;

  // The anchors: the food slider (click mode), the box stack, the hint spheres' parent and
  // the level area (where level objects are made and the grab marker rests).
  virtual engine::Transform* SliderAnchor() = 0;
  virtual engine::Transform* BoxAnchor() = 0;
  virtual engine::Transform* HintParent() = 0;
  virtual engine::Transform* LevelArea() = 0;
  // True while the editor is in its editing state: placements and drags are off then.
  virtual bool IsEditing() const = 0;
  // The win check that every accepted placement ends with.
  virtual void CheckGameOver() = 0;
  // Shows or hides the recycle button of the box in hand.
  virtual void ShowRecycleButton(bool shown) = 0;

  // The level editor while one exists, else the scene's level controller, else nullptr.
  static LevelHost* Current();
  // Current(), or while neither exists a stand-in without anchors that is never editing and
  // ignores the win check and the recycle button: callers need no test of their own.
  static LevelHost& Active();
  // The editor registers itself while it exists (nullptr when it goes).
  static void SetEditor(LevelHost* editor) { editor_ = editor; }

 private:
  inline static LevelHost* editor_ = nullptr;
};
