#pragma once
// Entrance into or exit from the hidden bonus area. It has no behaviour of its own: the
// character reads currentType when its box touches the marker's trigger.
#include "engine/core/Behaviour.h"

namespace tr::kit {

class HiddenObject : public Behaviour {
 public:
  enum class TYPE { ENTER = 0, EXIT = 1 };
  TYPE currentType = TYPE::ENTER;

  static void DeclareFields(FieldList<HiddenObject>& f);
};

}  // namespace tr::kit
