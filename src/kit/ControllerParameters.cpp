/*
 * Describes the tuning values of a ray-cast controller to the reflection layer; a new member needs
 * its own line here to be known there.
 */
#include "kit/ControllerParameters.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void ControllerParameters::DeclareFields(FieldList<ControllerParameters>& f) {
  TR_FIELD(f, MaxVelocity);
  TR_FIELD(f, MaximumSlopeAngle);
  TR_FIELD(f, Gravity);
  TR_FIELD(f, SpeedAccelerationOnGround);
  TR_FIELD(f, SpeedAccelerationInAir);
  TR_FIELD(f, Physics2DInteraction);
  TR_FIELD(f, Physics2DPushForce);
  TR_FIELD(f, DrawRaycastsInEditor);
}

}  // namespace tr::kit
