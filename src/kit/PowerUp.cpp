/*
 * Applies the pickup to a living character and deactivates it, the active flag also telling later
 * contacts that it is gone.
 */
#include "kit/PowerUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"
#include "kit/KitPhysics.h"

namespace tr::kit {

void PowerUp::DeclareFields(FieldList<PowerUp>& f) { TR_ENUM(f, currentType, "MUSHROOM", "STAR"); }

void PowerUp::OnTriggerEnter2D(Collider2D& other) {
  // Taken already this step (the player has more than one collider, say).
  if (!gameObject().activeSelf()) return;
  auto* character = KitPhysics::ObjectOf(other).GetComponent<CharacterBehavior>();
  // Anything without a CharacterBehavior, or a dead character, leaves the pickup in place for the
  // next touch.
  if (!character || character->BehaviorState.IsDead) return;
  if (currentType == TYPE::MUSHROOM) character->GetMushroom();
  else character->GetStar();
  if (AudioManager* sounds = AudioManager::Instance.Get()) sounds->PlayHitMushRoom();
  gameObject().SetActive(false);
}

}  // namespace tr::kit
