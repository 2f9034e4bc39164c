#pragma once
// Tuning of the player character: speeds, jumps, dash, wall moves and health. Lengths in
// world units, speeds in units per second, times in seconds.
#include "engine/math/Vec.h"
#include "kit/JumpBehavior.h"

namespace tr {
template <class T>
class FieldList;  // engine/core/Reflection.h
}  // namespace tr

namespace tr::kit {

struct CharacterBehaviorParameters {
  bool SmoothMovement = true;  // horizontal speed follows the input through the accelerations
  bool UseDefaultAnimation = true;
  float JumpHeight = 3.025f;          // jump start speed is sqrt(2 * JumpHeight * |Gravity|)
  float JumpMinimumAirTime = 0.1f;    // a jump lasts at least this before a release cuts it
  int NumberOfJumps = 3;              // under CanJumpAnywhere: jumps before touching the ground again
  JumpBehavior JumpRestrictions = JumpBehavior::CanJumpOnGround;  // where a jump may start
  bool JumpIsProportionalToThePressTime = true;
  float MovementSpeed = 8;  // the speed in use: WalkSpeed or RunSpeed
  float CrouchSpeed = 4;
  float WalkSpeed = 8;
  float RunSpeed = 16;
  float LadderSpeed = 2;
  float DashDuration = 0.15f;
  float DashForce = 5;
  float DashCooldown = 2;
  Vec2 WallJumpForce{3, -3};
  float WallClingingSlowFactor = 0.6f;
  Vec3 DanglingRaycastOrigin{0.7f, -0.25f, 0};
  float DanglingRaycastLength = 2;
  int MaxHealth = 100;

  static void DeclareFields(FieldList<CharacterBehaviorParameters>& f);
};

}  // namespace tr::kit
