#pragma once
// Timed slides of an object between two points, for whoever starts them: a block bumped
// from below, the coin that pops out of it, an item rising out of it, an enemy leaping. Each frame the
// object is put at the blend of the two points by the fraction of `time` passed (from the
// frame the routine is started, on game time), so at 60 frames a second a slide of 0.5 s
// is 1/30 of the way in its first frame and at the end in its 30th. A `time` of 0 or less
// lands at the end point at once. The routines end early when the object goes.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec.h"

namespace tr {
class Transform;
}

namespace tr::kit {

class ObjectMover {
 public:
  // From startPos to endPos. One frame after it arrives the object's 2D colliders are
  // switched on, so an item kept untouchable while it rises can be taken once it is out.
  static Routine MoveObject(Ref<Transform> movedObject, Vec3 startPos, Vec3 endPos, float time);
  // From startPos to endPos and, from the next frame on, back the same way: about twice
  // `time` in all, ending exactly at startPos. Colliders are left as they are.
  static Routine BounceObject(Ref<Transform> movedObject, Vec3 startPos, Vec3 endPos, float time);
  // From startPos to endPos over an arc that rises `height` above the straight way at half
  // time, as a thrown body under steady gravity flies (up fast, slowing, falling back ever
  // faster), ending exactly at endPos. Colliders are left as they are.
  static Routine JumpObject(Ref<Transform> movedObject, Vec3 startPos, Vec3 endPos, float height, float time);
};

}  // namespace tr::kit
