/*
 * Names the ability switches for the engine's field reflection; their defaults, all on, stay in
 * the struct, so a new switch needs both places.
 */
#include "kit/CharacterBehaviorPermissions.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void CharacterBehaviorPermissions::DeclareFields(FieldList<CharacterBehaviorPermissions>& f) {
  TR_FIELD(f, RunEnabled);
  TR_FIELD(f, DashEnabled);
  TR_FIELD(f, JetpackEnabled);
  TR_FIELD(f, JumpEnabled);
  TR_FIELD(f, CrouchEnabled);
  TR_FIELD(f, ShootEnabled);
  TR_FIELD(f, WallJumpEnabled);
  TR_FIELD(f, WallClingingEnabled);
  TR_FIELD(f, MeleeAttackEnabled);
  TR_FIELD(f, DanglingEnabled);
}

}  // namespace tr::kit
