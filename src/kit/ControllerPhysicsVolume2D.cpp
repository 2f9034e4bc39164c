#include "kit/ControllerPhysicsVolume2D.h"

#include "engine/core/Reflection.h"
#include "kit/RecordFields.h"

namespace tr::kit {

void ControllerPhysicsVolume2D::DeclareFields(FieldList<ControllerPhysicsVolume2D>& f) {
  AddRecordFields(f, "ControllerParameters", &ControllerPhysicsVolume2D::ControllerParameters);
  AddRecordFields(f, "BehaviorParameters", &ControllerPhysicsVolume2D::BehaviorParameters);
}

}  // namespace tr::kit
