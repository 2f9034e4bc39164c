#include "game/GameManager.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void GameManager::DeclareFields(FieldList<GameManager>&) {}

}  // namespace tr::game
