#pragma once
// The character of the scene levels. It runs, jumps, is hurt and dies as the map levels'
// player does (it is a CharacterBehavior: the same input mapping, camera and controller
// drive it), but nothing in a scene level grows it, gives it the star or its grace, and
// its hazards (BasicGiveDamageToPlayer) take health on every contact. What they rely on:
// it can be hurt (CanTakeDamage) and its state says whether it is dead. Health below 1,
// or a trap, goes to the level through LevelHooks, where the scene level's manager
// (BasicLevelManager) answers; with no level around it just dies.
#include "kit/CharacterBehavior.h"

namespace tr::kit {

class BasicCharacterBehavior : public CharacterBehavior {
 public:
  static void DeclareFields(FieldList<BasicCharacterBehavior>& f);
};

}  // namespace tr::kit
