#pragma once
// How an enemy or a trampoline finds out that something landed on it: a fan of short rays
// straight up from its box's top edge, evenly spaced from the left corner to the right one.
// The first ray from the left that meets a body decides; the body counts only when its
// feet are at or above the top edge and it is falling, and only when it moves by a
// character controller (whose velocity the reaction then changes). Evaluated afresh every
// frame: a body still falling after the reaction counts again in the next frame.
#include "engine/physics/LayerMask.h"

namespace tr {
class BoxCollider2D;
}
namespace tr::kit {
class CharacterController2D;
}

namespace tr::game {

class StompProbe {
 public:
  static constexpr float kRayLength = 0.5f;

  // The controller of the body that stomps on `box` this frame, or null. `numberOfRays`
  // below 2 counts as 2 (both corners); a box that is off probes nothing.
  static kit::CharacterController2D* Cast(const BoxCollider2D* box, int numberOfRays, LayerMask mask);
};

}  // namespace tr::game
