#pragma once
// Where a jump may start.
namespace tr::kit {

enum class JumpBehavior {
  CanJumpOnGround = 0,
  CanJumpAnywhere = 1,
  CantJump = 2,
  CanJumpAnywhereAnyNumberOfTimes = 3,
};

}  // namespace tr::kit
