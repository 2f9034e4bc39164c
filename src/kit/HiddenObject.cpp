#include "kit/HiddenObject.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void HiddenObject::DeclareFields(FieldList<HiddenObject>& f) {
  f.Enum("currentType", &HiddenObject::currentType, {"ENTER", "EXIT"});
}

TR_REGISTER_COMPONENT(HiddenObject);

}  // namespace tr::kit
