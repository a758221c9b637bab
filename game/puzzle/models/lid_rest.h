#pragma once
// Where a sliding lid rests while its box is open. The pose follows from the box's own extent
// and the camera's picture, never from a fixed scene point: flat on the ground beside the box
// (right, left, then behind it) where the whole lid stays in the picture and clear of the
// cells; when no flat place has room (a big box that fills the picture), the lid stands up on
// the ground behind the box, its face to the camera, which never hides a cell.
#include "engine/math/bounds.h"
#include "engine/math/types.h"

namespace engine {
class Camera;
}
class BoxItemAni;

struct LidRestPose {
  engine::Vector3 position;     // of the first lid part (its pivot)
  engine::Quaternion rotation;  // its world rotation
};

// The rest pose of the first lid part of `view`, clear of every box of the stack that the box
// stands in (the boxes under its parent), measured from the lid's pose when closed. Without a
// camera the lid rests flat beside the stack on its right.
LidRestPose LidRestPoint(const BoxItemAni& view, const engine::Camera* camera);

// The world bounds of the box without its lid, its other parts and its highlight.
engine::Bounds BoxBodyBounds(const BoxItemAni& view);
// The world bounds of the lid parts (with their clasps and stickers) where they stand.
engine::Bounds LidBounds(const BoxItemAni& view);
