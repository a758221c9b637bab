#pragma once
// A turn of a transform's local rotation between two authored Euler poses, as a hinge turns:
// each angle moves evenly from where the part stands to its end, the way the authored angles
// say (a lid's -180 on x flips it backwards over its hinge, never forwards). A rotation read
// back from a quaternion has two Euler forms; the one nearest the authored start is taken,
// so the turn starts where the part stands and goes the authored way.
#include "engine/math/types.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

// The Euler form of `rotation` nearest to `hint`, axis by axis (degrees).
engine::Vector3 NearestEuler(const engine::Quaternion& rotation, const engine::Vector3& hint);

// Tweens `part`'s local rotation from where it stands (read near `authoredStart`) to `end` in
// `seconds`, linear. The tween's target is the transform, so Tweens::Kill(part) stops it.
engine::Tween TurnLocal(engine::Transform& part, const engine::Vector3& authoredStart,
                        const engine::Vector3& end, float seconds);
