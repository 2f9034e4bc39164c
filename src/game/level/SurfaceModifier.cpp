#include "game/level/SurfaceModifier.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "kit/CharacterController2D.h"

namespace tr::game {

void SurfaceModifier::DeclareFields(FieldList<SurfaceModifier>& f) {
  TR_FIELD(f, Friction);
  TR_FIELD(f, AddedForce);
}

float SurfaceModifier::VerticalPush(float gravity) const {
  // sqrt(2 g h): the speed that carries a body h units up. A height that has no real
  // root (a negative one, or upward gravity) pushes nothing rather than poisoning the
  // body's speed with NaN.
  const float squared = AddedForce.y * -2.f * gravity;
  return squared > 0 ? std::sqrt(squared) : 0.f;
}

void SurfaceModifier::OnTriggerStay2D(Collider2D& other) {
  auto* controller = other.gameObject().GetComponent<kit::CharacterController2D>();
  if (!controller) return;
  controller->AddHorizontalForce(AddedForce.x);
  controller->AddVerticalForce(VerticalPush(controller->Parameters().Gravity));
}

}  // namespace tr::game
