/*
 * Gives the touching character its flower form, plays the pick-up sound if audio exists, then
 * deactivates itself.
 */
#include "game/play/Flower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void Flower::DeclareFields(FieldList<Flower>&) {}

void Flower::OnTriggerEnter2D(Collider2D& other) {
  // A second player collider arriving in the same step finds the flower inactive and does nothing.
  if (!gameObject().activeSelf()) return;
  auto* character = other.gameObject().GetComponent<kit::CharacterBehavior>();
  if (!character) return;
  character->GetFlower();
  if (auto* sounds = kit::AudioManager::Instance.Get()) sounds->PlayHitMushRoom();
  gameObject().SetActive(false);
}

}  // namespace tr::game
