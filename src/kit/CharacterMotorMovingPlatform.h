#pragma once
// How a character motor rides moving platforms: whether it does at all, and what it keeps
// of the platform's motion when it jumps off (nothing; the motion at the jump; that motion
// for the whole jump; or locked to the platform's frame). A plain record: a motor that
// carries one sets the two stored fields from data; the rest is the motor's own working
// state while it rides, never stored. The ray-cast controller does not use it: it rides
// whatever it stands on by the ground's movement and keeps nothing when it leaves.
#include <array>

#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace tr {
template <class T>
class FieldList;  // engine/core/Reflection.h
class Transform;
}  // namespace tr

namespace tr::kit {

struct CharacterMotorMovingPlatform {
  enum class MovementTransferOnJump { None = 0, InitTransfer = 1, PermaTransfer = 2, PermaLocked = 3 };

  bool enabled = true;
  MovementTransferOnJump movementTransfer = MovementTransferOnJump::PermaTransfer;

  // Working state while riding (not stored).
  Ref<Transform> hitPlatform;     // the platform the last move touched
  Ref<Transform> activePlatform;  // the platform ridden now
  Vec3 activeLocalPoint;          // the rider's point in the platform's space
  Vec3 activeGlobalPoint;         // the same point in the world
  Vec3 activeLocalRotation;       // the rider's turn relative to the platform (Euler degrees)
  Vec3 activeGlobalRotation;      // the same turn in the world
  std::array<float, 12> lastMatrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};  // the platform's last placement, 3x4
  Vec3 platformVelocity;
  bool newPlatform = false;  // the platform was stepped on in this move

  static void DeclareFields(FieldList<CharacterMotorMovingPlatform>& f);
};

}  // namespace tr::kit
