#pragma once
// Two object references a template may carry for an enemy it would make and where; no code
// acts on them.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::game {

class SpawnEnemy : public Behaviour {
 public:
  Ref<GameObject> enemy;
  Ref<GameObject> spawnPoint;

  static void DeclareFields(FieldList<SpawnEnemy>& f);
};

}  // namespace tr::game
