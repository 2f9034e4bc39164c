#pragma once
// A surface that pushes: every physics step a character controller inside its trigger
// gets AddedForce.x added to its horizontal speed and the take-off speed that would lift
// it AddedForce.y units added to its vertical speed (conveyor belts, updrafts). Friction
// is this ground's friction, for controllers standing on it.
#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr::game {

class SurfaceModifier : public Behaviour {
 public:
  float Friction = 0;
  Vec2 AddedForce;

  static void DeclareFields(FieldList<SurfaceModifier>& f);

  // The vertical push for a controller under `gravity` (negative: downwards).
  float VerticalPush(float gravity) const;

  void OnTriggerStay2D(Collider2D& other) override;
};

}  // namespace tr::game
