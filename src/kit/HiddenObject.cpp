#include "kit/HiddenObject.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void HiddenObject::DeclareFields(FieldList<HiddenObject>& f) {
  f.Enum("currentType", &HiddenObject::currentType, {"ENTER", "EXIT"});
}

}  // namespace tr::kit
