/*
 * Names the tuning record's members for the engine's field reflection, while their default values
 * stay in the struct, so a new tuning value needs an entry in both places.
 */
#include "kit/CharacterBehaviorParameters.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void CharacterBehaviorParameters::DeclareFields(FieldList<CharacterBehaviorParameters>& f) {
  TR_FIELD(f, SmoothMovement);
  TR_FIELD(f, UseDefaultAnimation);
  TR_FIELD(f, JumpHeight);
  TR_FIELD(f, JumpMinimumAirTime);
  TR_FIELD(f, NumberOfJumps);
  // The labels are written out by hand, so a change to the JumpBehavior enumerators has to be
  // repeated here.
  TR_ENUM(f, JumpRestrictions, "CanJumpOnGround", "CanJumpAnywhere", "CantJump", "CanJumpAnywhereAnyNumberOfTimes");
  TR_FIELD(f, JumpIsProportionalToThePressTime);
  TR_FIELD(f, MovementSpeed);
  TR_FIELD(f, CrouchSpeed);
  TR_FIELD(f, WalkSpeed);
  TR_FIELD(f, RunSpeed);
  TR_FIELD(f, LadderSpeed);
  TR_FIELD(f, DashDuration);
  TR_FIELD(f, DashForce);
  TR_FIELD(f, DashCooldown);
  TR_FIELD(f, WallJumpForce);
  TR_FIELD(f, WallClingingSlowFactor);
  TR_FIELD(f, DanglingRaycastOrigin);
  TR_FIELD(f, DanglingRaycastLength);
  TR_FIELD(f, MaxHealth);
}

}  // namespace tr::kit
