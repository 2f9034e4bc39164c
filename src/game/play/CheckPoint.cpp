/*
 * Stores this object's own position, not the player's, in the running level manager, whose
 * SpawnPlayer places both camera and player from it. Without a level manager the touch does
 * nothing.
 */
#include "game/play/CheckPoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/play/LevelManager.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void CheckPoint::DeclareFields(FieldList<CheckPoint>&) {}

void CheckPoint::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().GetComponent<kit::CharacterBehavior>()) return;  // enemies, shots
  if (LevelManager* level = LevelManager::Instance.Get()) level->currentCheckPoint = transform().position();
}

}  // namespace tr::game
