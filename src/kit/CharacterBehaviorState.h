#pragma once
// What the player character is doing, read by the input mapping, the damage rules and the
// level's bounds.
#include "engine/core/Ref.h"

namespace tr::kit {

class ButtonActivated;  // the kit's button-activated zone

struct CharacterBehaviorState {
  bool IsDead = false;
  bool CanMoveFreely = true;  // false while something else moves the body (the hidden passage)
  bool CanJump = true;
  bool Jumping = false;
  bool Running = false;
  bool Crouching = false;
  bool LookingUp = false;
  bool Diving = false;  // inside a physics volume
  bool Firing = false;
  bool LevelFinished = false;  // past the finish pole: nothing hurts the character any more
  bool Dashing = false;
  bool WallClinging = false;
  bool Jetpacking = false;
  bool Dangling = false;
  bool LadderClimbing = false;
  int NumberOfJumpsLeft = 0;
  bool InButtonActivatedZone = false;
  Ref<ButtonActivated> ButtonActivatedZone;
};

}  // namespace tr::kit
