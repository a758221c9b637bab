#pragma once
// The play camera's pose and glide, one for the game's level controller and the editor's: a level
// is first seen from the start pose, and the camera glides to the play pose in 1 s, linearly.
// Poses are in the camera's parent's space (the scenes keep the camera at their root).
#include "engine/core/transform.h"

namespace play_camera {

// Puts the camera at the pose at once; a glide under way stops.
void Show(engine::Transform& camera, const engine::Vector3& position, const engine::Vector3& euler);

// Shows the start pose, then glides to the play pose.
void Glide(engine::Transform& camera, const engine::Vector3& startPosition, const engine::Vector3& startEuler,
           const engine::Vector3& playPosition, const engine::Vector3& playEuler);

}  // namespace play_camera
