#include "game/play/Coin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/GameManager.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void Coin::DeclareFields(FieldList<Coin>&) {}

void Coin::OnTriggerEnter2D(Collider2D& other) {
  // A coin already taken this step (two of the player's colliders, say) counts once.
  if (!gameObject().activeSelf()) return;
  if (!other.gameObject().GetComponent<kit::CharacterBehavior>()) return;
  GameManager::_gotCoin += 1;
  if (auto* sounds = kit::AudioManager::Instance.Get()) sounds->PlayCharacterHitCoin();
  gameObject().SetActive(false);
}

}  // namespace tr::game
