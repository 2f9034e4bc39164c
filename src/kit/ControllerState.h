#pragma once
// What a ray-cast controller found during its last physics step.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace tr::kit {

struct ControllerState {
  bool IsCollidingLeft = false;
  bool IsCollidingRight = false;
  bool IsCollidingAbove = false;
  bool IsCollidingBelow = false;
  bool IsFalling = false;          // in the air and moving down
  bool IsMovingUpward = false;     // in the air and moving up
  bool WasGroundedLastStep = false;
  bool JustGotGrounded = false;    // landed during this step
  bool IsClimbingSlope = false;
  bool IsDescendingSlope = false;
  float SlopeAngle = 0;            // degrees, of the ground under the body (0 on flat ground)
  Ref<GameObject> StandingOn;      // the object of the ground under the body

  bool IsGrounded() const { return IsCollidingBelow; }
};

}  // namespace tr::kit
