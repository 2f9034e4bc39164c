#include "kit/BasicCharacterBehavior.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void BasicCharacterBehavior::DeclareFields(FieldList<BasicCharacterBehavior>& f) { f.Inherit<CharacterBehavior>(); }

}  // namespace tr::kit
