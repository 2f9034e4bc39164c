/*
 * Declares the fields inherited from ControllerPhysicsVolume2D for reflection and adds none.
 */
#include "kit/WaterPhysicsVolume2D.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void WaterPhysicsVolume2D::DeclareFields(FieldList<WaterPhysicsVolume2D>& f) {
  f.Inherit<ControllerPhysicsVolume2D>();
}

}  // namespace tr::kit
