#pragma once
// A kinematic ray-cast controller: moves its object's box through the terrain colliders
// of PlatformMask by its own velocity and gravity, walks up and down slopes up to
// MaximumSlopeAngle, lands, bumps ceilings, stops at walls and rides whatever it stands
// on (a platform moved by anything carries the body along by its movement).
//
// It moves once per physics step (FixedUpdate) by default. A behaviour that decides the
// velocity itself each step (the player character) calls DriveManually() and then Step()
// from its own FixedUpdate, so input always acts in the same step whatever the order of
// the components.
//
// Rays sweep the whole move of a step, split into sub-steps no longer than the box's
// smaller half extent, so a fast body cannot pass through a thin ledge or wall.
//
// Ground whose object carries a SurfaceFriction (kit/SurfaceFriction.h) hands the body
// its friction while the body stands on it; HorizontalAcceleration() is the rate a
// behaviour closes its horizontal speed on the wanted one at.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/physics/LayerMask.h"
#include "kit/ControllerParameters.h"
#include "kit/KitPhysics.h"
#include "kit/ControllerState.h"

namespace tr::kit {

class SurfaceFriction;

class CharacterController2D : public Behaviour {
 public:
  ControllerParameters DefaultParameters;
  // Layers the body stands on and collides with; by default the game's platform layers
  // (KitNames::platformLayers).
  LayerMask PlatformMask = DefaultPlatformMask();

  static void DeclareFields(FieldList<CharacterController2D>& f);
  static LayerMask DefaultPlatformMask();

  // Current velocity, units per second.
  Vec2 Speed() const { return speed_; }
  // Despite their names these set or add to the velocity (units per second) at once: the
  // controller has no mass and no forces, and the next step moves by the new velocity.
  void SetForce(Vec2 force) { speed_ = force; }
  void SetHorizontalForce(float x) { speed_.x = x; }
  void SetVerticalForce(float y) { speed_.y = y; }
  void AddHorizontalForce(float x) { speed_.x += x; }
  void AddVerticalForce(float y) { speed_.y += y; }

  const ControllerState& State() const { return state_; }

  // The friction taken over from the ground under the body: its SurfaceFriction's value
  // (never below 0), or 1 on ground without one and in the air.
  float CurrentFriction() const;
  // Per second, how fast horizontal speed closes the gap to the wanted speed (the gap
  // shrinks by e^(-rate * t)): on the ground SpeedAccelerationOnGround times the ground's
  // friction, in the air SpeedAccelerationInAir.
  float HorizontalAcceleration() const;

  // The record in use: the override of a physics volume while one is set, else the defaults.
  const ControllerParameters& Parameters() const { return override_ ? *override_ : DefaultParameters; }
  void SetOverrideParameters(const ControllerParameters& p) { override_ = p; }
  void ResetParameters() { override_.reset(); }

  // With collisions off the body moves freely through everything (a dead character).
  void CollisionsOn() { collisions_ = true; }
  void CollisionsOff();
  bool CollisionsEnabled() const { return collisions_; }
  void GravityActive(bool on) { gravity_ = on; }

  // Puts the body at a position (feet: the object's position) and forgets the ground it
  // stood on, so nothing carries it back. A placement: drawn there at once.
  void Teleport(Vec3 position);

  void DriveManually() { manual_ = true; }
  // One movement step of dt seconds: gravity, speed limit, carrying platform, collisions.
  void Step(float dt);

  void FixedUpdate() override;

  static constexpr float kSkin = 0.015f;        // rays start this far inside the box
  static constexpr float kRaySpacing = 0.25f;   // at most this far apart along a side

 protected:
  void OnDisable() override;

 private:
  struct Move {
    Vec2 d;
    Vec2 original;
    bool climbing = false;
    bool descending = false;
    float slopeAngle = 0;
    float previousSlopeAngle = 0;
  };
  void MoveOnce(Vec2 delta, const ControllerParameters& p);
  ControllerBox Box();
  // Gathers the terrain around the box for the rays of one move (or of the settling).
  void GatherAround(const ControllerBox& box, Vec2 reach, float reachDown);
  void DescendSlope(const ControllerBox& box, Move& m, const ControllerParameters& p);
  void Horizontal(const ControllerBox& box, Move& m, const ControllerParameters& p);
  void Vertical(const ControllerBox& box, Move& m);
  void ClimbSlope(Move& m, float angle);
  bool Cast(Vec2 origin, Vec2 dir, float length, ControllerHit& hit) const;
  void SnapToGround(float moved, const ControllerParameters& p);
  void CarryByGround();
  void RememberGround();
  void LookUpSurface(GameObject& ground);

  Vec2 speed_;
  ControllerState state_;
  std::optional<ControllerParameters> override_;
  bool collisions_ = true;
  bool gravity_ = true;
  bool manual_ = false;
  Vec3 groundPosition_;  // where StandingOn was at the end of the last step
  float slopeAngle_ = 0;
  // The friction of the last ground stood on, looked up once per ground object: walking
  // on the same ground, or landing on it again, costs no component search.
  Ref<GameObject> surfaceGround_;   // the ground surface_ was looked up on
  const SurfaceFriction* surface_ = nullptr;
  RefBase surfaceOwner_;            // the component behind surface_: gone, it reads as none
  Ref<BoxCollider2D> box_;  // the body's box collider, found once
  // The terrain near the body, gathered once a move: its rays search only that. A ray
  // reaching beyond it searches the whole level, so the rays decide as they always did.
  Physics2DRegion near_;
};

}  // namespace tr::kit
