#include "game/enemies/AutoRotate.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace tr::game {

void AutoRotate::DeclareFields(FieldList<AutoRotate>& f) {
  TR_ENUM(f, RotationSpace, "World", "Self");
  TR_FIELD(f, RotationSpeed);
  TR_FIELD(f, SwingArc);
}

void AutoRotate::Update() {
  const float dt = scene().engine().time.deltaTime();
  if (SwingArc <= 0) {
    transform().Rotate(RotationSpeed * dt, RotationSpace);
    return;
  }
  // angle = arc x sin(phase): the speed through the middle is arc x the phase's rate, so
  // the phase runs at RotationSpeed / arc radians a second.
  const float peak = std::sqrt(RotationSpeed.x * RotationSpeed.x + RotationSpeed.y * RotationSpeed.y +
                               RotationSpeed.z * RotationSpeed.z);
  if (peak <= 0) return;
  phase_ = std::fmod(phase_ + dt * peak / SwingArc, 6.2831853f);
  const float angle = SwingArc * std::sin(phase_);
  // Turned by the difference, so the object keeps the rotation it was placed with.
  transform().Rotate(RotationSpeed * ((angle - swung_) / peak), RotationSpace);
  swung_ = angle;
}

}  // namespace tr::game
