#include "kit/CharacterMotorMovingPlatform.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void CharacterMotorMovingPlatform::DeclareFields(FieldList<CharacterMotorMovingPlatform>& f) {
  TR_FIELD(f, enabled);
  TR_ENUM(f, movementTransfer, "None", "InitTransfer", "PermaTransfer", "PermaLocked");
}

}  // namespace tr::kit
