/*
 * Sets the camera's local pose at once or, for a glide, from that pose starts a linear move and
 * turn of equal length, so both end together.
 */
#include "game/puzzle/play/play_camera.h"

#include "engine/tween/tween.h"

namespace play_camera {

namespace {

constexpr float kGlideSeconds = 1;

}  // namespace

void Show(engine::Transform& camera, const engine::Vector3& position, const engine::Vector3& euler) {
  // A tween left running would overwrite the pose set below on its next step.
  engine::Tweens::Kill(camera);
  camera.SetLocalPosition(position);
  camera.SetLocalEulerAngles(euler);
}

void Glide(engine::Transform& camera, const engine::Vector3& startPosition, const engine::Vector3& startEuler,
           const engine::Vector3& playPosition, const engine::Vector3& playEuler) {
  Show(camera, startPosition, startEuler);
  engine::Tweens::DOLocalMove(camera, playPosition, kGlideSeconds).SetEase(engine::Ease::Linear);
  engine::Tweens::DOLocalRotate(camera, playEuler, kGlideSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace play_camera
