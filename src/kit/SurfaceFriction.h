#pragma once
// Ground that grips a character differently: a component on a collider's object that
// implements this hands the controller standing on it a friction. The controller looks
// it up once when it comes to stand on a new ground object (not again while it stays, or
// lands on it again) and reads the value every step it stands there.
//
// Friction scales the rate at which a walking body's horizontal speed closes on the
// speed it wants on the ground (ControllerParameters::SpeedAccelerationOnGround):
// 1 is normal ground, below 1 slippery (0.2 is ice: speeding up and stopping take five
// times as long), above 1 grippier, 0 keeps the body sliding at the speed it came with.
// Negative values (and NaN) count as 0. In the air the air acceleration holds, whatever
// was below. It acts on a body whose behaviour eases its speed at the controller's
// HorizontalAcceleration() (the player character); a walker that sets its speed outright
// (SimpleWalk) keeps walking as it did.

namespace tr::kit {

class SurfaceFriction {
 public:
  virtual ~SurfaceFriction() = default;
  // Named apart from a `Friction` field the implementing component may carry.
  virtual float GroundFriction() const = 0;
};

}  // namespace tr::kit
