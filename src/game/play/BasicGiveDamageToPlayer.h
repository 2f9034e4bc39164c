#pragma once
// Contact damage in the scene levels, whose character (kit::BasicCharacterBehavior) has no
// forms, star or grace: every contact with the tagged player knocks it back
// (ContactKnockback, through its CharacterController2D) and costs DamageToGive. Each
// contact is written to the log.
#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr::game {

class BasicGiveDamageToPlayer : public Behaviour {
 public:
  int DamageToGive = 10;
  Vec2 _lastPosition;
  Vec2 _velocity;  // the object's velocity with its sign reversed, from the last physics step

  static void DeclareFields(FieldList<BasicGiveDamageToPlayer>& f);

  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace tr::game
