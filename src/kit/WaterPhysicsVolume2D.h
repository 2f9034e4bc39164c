#pragma once
// The physics volume of a body of water: the same two records, so the character swims by
// them while inside (and is found as a ControllerPhysicsVolume2D).
#include "kit/ControllerPhysicsVolume2D.h"

namespace tr::kit {

class WaterPhysicsVolume2D : public ControllerPhysicsVolume2D {
 public:
  static void DeclareFields(FieldList<WaterPhysicsVolume2D>& f);
};

}  // namespace tr::kit
