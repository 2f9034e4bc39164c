/*
 * Only declares its two references under their names, so that templates can set them.
 */
#include "game/enemies/SpawnEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace tr::game {

void SpawnEnemy::DeclareFields(FieldList<SpawnEnemy>& f) {
  TR_FIELD(f, enemy);
  TR_FIELD(f, spawnPoint);
}

}  // namespace tr::game
