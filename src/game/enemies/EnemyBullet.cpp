/*
 * Moves a shot every frame and ends it in one of two ways: the trigger contact with a character,
 * or the range check against the camera that follows each move.
 */
#include "game/enemies/EnemyBullet.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/play/CameraController.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void EnemyBullet::DeclareFields(FieldList<EnemyBullet>& f) {
  TR_FIELD(f, _speed);
  TR_FIELD(f, _direction);
}

void EnemyBullet::Update() {
  // At 144 Hz this is 60/144, about 0.417, so a _speed of 0.1 moves 0.0417 units a frame and still
  // 6 units a second.
  const float frames = scene().engine().time.deltaTime() * kReferenceFrameRate;
  transform().Translate(transform().TransformDirection(_direction) * (_speed * frames));
  const CameraController* camera = CameraController::Instance.Get();
  // Without a camera there is nothing to measure from, so the shot flies on until it touches a
  // character.
  if (!camera) return;
  const Vec3 offset = transform().position() - camera->transform().position();
  // Depth is ignored, and a shot at exactly 20 or 40 units stays.
  if (std::fabs(offset.y) > kRangeUpDown || std::fabs(offset.x) > kRangeSideways) Destroy(gameObject());
}

void EnemyBullet::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().GetComponent<kit::CharacterBehavior>()) Destroy(gameObject());
}

}  // namespace tr::game
