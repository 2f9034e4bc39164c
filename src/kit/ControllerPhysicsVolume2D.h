#pragma once
// A trigger volume that hands the character other movement rules while it is inside:
// the controller record and the behaviour record used there. No behaviour of its own;
// the character takes the records on entering and drops them on leaving.
#include "engine/core/Behaviour.h"
#include "kit/CharacterBehaviorParameters.h"
#include "kit/ControllerParameters.h"

namespace tr::kit {

class ControllerPhysicsVolume2D : public Behaviour {
 public:
  tr::kit::ControllerParameters ControllerParameters;
  tr::kit::CharacterBehaviorParameters BehaviorParameters;

  static void DeclareFields(FieldList<ControllerPhysicsVolume2D>& f);
};

}  // namespace tr::kit
