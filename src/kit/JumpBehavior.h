#pragma once
// Where a jump may start: on the ground only (and just after leaving it), anywhere up to
// NumberOfJumps times before landing, never, or anywhere without a count.
namespace tr::kit {

enum class JumpBehavior {
  CanJumpOnGround = 0,
  CanJumpAnywhere = 1,
  CantJump = 2,
  CanJumpAnywhereAnyNumberOfTimes = 3,
};

}  // namespace tr::kit
