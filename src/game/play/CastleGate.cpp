/*
 * Acts only when the entering collider's own object carries the character component, then finishes
 * the character, tells the HUD and plays the jingle, in that order. HUD and audio are optional: a
 * missing one is skipped and the rest still runs.
 */
#include "game/play/CastleGate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "game/GameManager.h"
#include "game/play/UIManager.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void CastleGate::DeclareFields(FieldList<CastleGate>&) {}

void CastleGate::OnTriggerEnter2D(Collider2D& other) {
  kit::CharacterBehavior* character = other.gameObject().GetComponent<kit::CharacterBehavior>();
  if (!character) return;  // enemies, shots
  character->FinishLevel();  // its object goes inactive: no second entry
  if (UIManager* hud = GameManager::UIManager_.Get()) hud->LevelClear();
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->PlayFinishLevel();
}

}  // namespace tr::game
