#pragma once
// The controller of the player and of walking enemies. It is the kit's ray-cast
// controller under the name those objects carry; its record, DefaultParameters, is a
// RaycastController2DParameters. Found as a CharacterController2D too, so surfaces and
// stand-on blocks that look for a character controller see these bodies as well.
#include "kit/CharacterController2D.h"
#include "kit/RaycastController2DParameters.h"

namespace tr::kit {

class RaycastController2D : public CharacterController2D {
 public:
  static void DeclareFields(FieldList<RaycastController2D>& f);
};

}  // namespace tr::kit
