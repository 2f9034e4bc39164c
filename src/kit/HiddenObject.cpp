/*
 * Describes the marker's type to reflection, with names in enum value order.
 */
#include "kit/HiddenObject.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void HiddenObject::DeclareFields(FieldList<HiddenObject>& f) {
  TR_ENUM(f, currentType, "ENTER", "EXIT");
}

}  // namespace tr::kit
