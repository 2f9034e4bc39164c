#pragma once
// The character of the scene levels: a plainer player than CharacterBehavior, with no
// forms, no star and no grace, moved by a CharacterController2D on the same object.
// What the level's hazards rely on: it can be hurt (CanTakeDamage) and its state says
// whether it is dead. Its movement and death sequence are the scene levels' own.
#include "engine/core/Behaviour.h"
#include "kit/CanTakeDamage.h"
#include "kit/CharacterBehaviorState.h"

namespace tr::kit {

class BasicCharacterBehavior : public Behaviour, public CanTakeDamage {
 public:
  CharacterBehaviorState BehaviorState;
  int Health = 100;

  static void DeclareFields(FieldList<BasicCharacterBehavior>& f);

  // Health falls by `damage`; below 1 the character is dead.
  void TakeDamage(int damage, GameObject* instigator) override;
};

}  // namespace tr::kit
