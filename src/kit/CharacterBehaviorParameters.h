#pragma once
// Tuning of the player character: speeds, jumps, dash, wall moves and health. Lengths in
// world units, speeds in units per second, times in seconds.
#include "engine/math/Vec.h"
#include "kit/JumpBehavior.h"

namespace tr::kit {

struct CharacterBehaviorParameters {
  bool SmoothMovement = true;  // horizontal speed follows the input through the accelerations
  bool UseDefaultAnimation = true;
  float JumpHeight = 3.025f;          // jump start speed is sqrt(2 * JumpHeight * |Gravity|)
  float JumpMinimumAirTime = 0.1f;    // a jump lasts at least this before a release cuts it
  int NumberOfJumps = 3;              // jumps before touching the ground again
  JumpBehavior JumpRestrictions = JumpBehavior::CanJumpOnGround;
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

  template <class V>
  static void VisitFields(V& v) {
    using P = CharacterBehaviorParameters;
    v("SmoothMovement", &P::SmoothMovement);
    v("UseDefaultAnimation", &P::UseDefaultAnimation);
    v("JumpHeight", &P::JumpHeight);
    v("JumpMinimumAirTime", &P::JumpMinimumAirTime);
    v("NumberOfJumps", &P::NumberOfJumps);
    v.Enum("JumpRestrictions", &P::JumpRestrictions,
           {"CanJumpOnGround", "CanJumpAnywhere", "CantJump", "CanJumpAnywhereAnyNumberOfTimes"});
    v("JumpIsProportionalToThePressTime", &P::JumpIsProportionalToThePressTime);
    v("MovementSpeed", &P::MovementSpeed);
    v("CrouchSpeed", &P::CrouchSpeed);
    v("WalkSpeed", &P::WalkSpeed);
    v("RunSpeed", &P::RunSpeed);
    v("LadderSpeed", &P::LadderSpeed);
    v("DashDuration", &P::DashDuration);
    v("DashForce", &P::DashForce);
    v("DashCooldown", &P::DashCooldown);
    v("WallJumpForce", &P::WallJumpForce);
    v("WallClingingSlowFactor", &P::WallClingingSlowFactor);
    v("DanglingRaycastOrigin", &P::DanglingRaycastOrigin);
    v("DanglingRaycastLength", &P::DanglingRaycastLength);
    v("MaxHealth", &P::MaxHealth);
  }
};

}  // namespace tr::kit
