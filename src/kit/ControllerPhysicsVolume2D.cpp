/*
 * Describes the volume's two parameter records to reflection; there is no runtime logic here.
 */
#include "kit/ControllerPhysicsVolume2D.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void ControllerPhysicsVolume2D::DeclareFields(FieldList<ControllerPhysicsVolume2D>& f) {
  TR_FIELD(f, ControllerParameters);
  TR_FIELD(f, BehaviorParameters);
}

}  // namespace tr::kit
