#pragma once
// A surface that pushes and grips: every physics step a character controller inside its
// trigger gets AddedForce.x added to its horizontal speed and the take-off speed that
// would lift it AddedForce.y units added to its vertical speed (conveyor belts, updrafts).
// Friction is this ground's friction, taken over by a controller standing on a collider
// of this object (kit/SurfaceFriction.h says what the number does): 1, normal ground,
// unless the scene or template sets it.
#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"
#include "kit/SurfaceFriction.h"

namespace tr::game {

class SurfaceModifier : public Behaviour, public kit::SurfaceFriction {
 public:
  float Friction = 1;
  Vec2 AddedForce;

  static void DeclareFields(FieldList<SurfaceModifier>& f);

  // The vertical push for a controller under `gravity` (negative: downwards).
  float VerticalPush(float gravity) const;

  float GroundFriction() const override { return Friction; }

  void OnTriggerStay2D(Collider2D& other) override;
};

}  // namespace tr::game
