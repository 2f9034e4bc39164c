#pragma once
// Tuning of a ray-cast controller: gravity, accelerations and speed limits. The kit's
// CharacterController2D keeps one; physics volumes carry one as an override used while
// a body is inside them. Lengths in world units, times in seconds, angles in degrees.
#include "engine/math/Vec.h"

namespace tr {
template <class T>
class FieldList;  // engine/core/Reflection.h
}  // namespace tr

namespace tr::kit {

struct ControllerParameters {
  Vec2 MaxVelocity{200, 200};            // speed limit per axis
  float MaximumSlopeAngle = 45;          // steepest slope walked up
  float Gravity = -15;                   // vertical acceleration
  float SpeedAccelerationOnGround = 20;  // how fast horizontal speed follows the input on the ground
  float SpeedAccelerationInAir = 5;      // the same in the air
  bool Physics2DInteraction = true;      // pushes physics bodies it runs into
  float Physics2DPushForce = 2;          // strength of that push
  bool DrawRaycastsInEditor = true;      // debug drawing of the rays

  static void DeclareFields(FieldList<ControllerParameters>& f);
};

}  // namespace tr::kit
