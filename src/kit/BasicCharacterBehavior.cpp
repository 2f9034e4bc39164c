#include "kit/BasicCharacterBehavior.h"

#include "engine/core/Reflection.h"

namespace tr::kit {

void BasicCharacterBehavior::DeclareFields(FieldList<BasicCharacterBehavior>& f) { TR_FIELD(f, Health); }

void BasicCharacterBehavior::TakeDamage(int damage, GameObject*) {
  if (BehaviorState.IsDead) return;
  Health -= damage;
  if (Health < 1) BehaviorState.IsDead = true;
}

}  // namespace tr::kit
