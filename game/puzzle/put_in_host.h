#pragma once
// What the put-in panel needs of the scene around it, in one place: the anchors, the editing
// guard, the win check and the recycle button. The level controller answers in play; the
// level editor answers while it exists.
namespace engine {
class Transform;
}

namespace putin_host {

engine::Transform* FoodSlider();
engine::Transform* BoxPoint();
engine::Transform* LevelArea();  // gameArea: the grab marker rests here
// The level editor exists and is in its editing state.
bool EditorEditing();
// The win check after each accepted placement and each loose drop.
void CheckGameOver();
void ShowRecycleButton(bool show);

}  // namespace putin_host
