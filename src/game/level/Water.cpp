/*
 * Reacts to characters crossing the edge of the water's trigger. Entry stores a jump count that
 * exit writes back, so the two handlers work as a pair around `_numberOfJumpsSaved`. Both filter
 * what they touch through SwimmerOf and splash at the character's position.
 */
#include "game/level/Water.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"

namespace tr::game {

namespace {
struct Swimmer {
  kit::CharacterBehavior* character = nullptr;
  kit::CharacterController2D* controller = nullptr;
  // Both parts are required: the jump count lives in one, the exit push goes through the other.
  explicit operator bool() const { return character && controller; }
};

Swimmer SwimmerOf(Collider2D& other) {
  GameObject& object = other.gameObject();
  return {object.GetComponent<kit::CharacterBehavior>(), object.GetComponent<kit::CharacterController2D>()};
}
}  // namespace

void Water::DeclareFields(FieldList<Water>& f) {
  TR_FIELD(f, WaterExitForce);
  TR_FIELD(f, WaterEntryEffect);
  TR_FIELD(f, _numberOfJumpsSaved);
}

void Water::OnTriggerEnter2D(Collider2D& other) {
  const Swimmer s = SwimmerOf(other);
  if (!s) return;
  // Entering with 1 jump left stores 2, and the exit restores 2 whatever was used in between.
  _numberOfJumpsSaved = s.character->BehaviorState.NumberOfJumpsLeft + 1;
  Splash(s.character->transform().position());
}

void Water::OnTriggerExit2D(Collider2D& other) {
  const Swimmer s = SwimmerOf(other);
  if (!s) return;
  s.character->BehaviorState.NumberOfJumpsLeft = _numberOfJumpsSaved;
  Splash(s.character->transform().position());
  s.controller->SetVerticalForce(std::fabs(WaterExitForce));
}

void Water::Splash(Vec3 position) {
  if (WaterEntryEffect) Instantiate(WaterEntryEffect, position);
}

}  // namespace tr::game
