#pragma once
// The level manager of a level scene: it knows the player character and keeps the point
// where the player respawns. It registers itself at creation, before the level loader's
// creation step reads it (the level scene lists it first).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace tr::kit {
class CharacterBehavior;
}

namespace tr::game {

class LevelManager : public Behaviour {
 public:
  // The level manager of the running level; reads null once its scene is gone.
  static inline Ref<LevelManager> Instance;

  Ref<kit::CharacterBehavior> _player;  // the object tagged "Player", found at creation
  Vec3 currentCheckPoint;               // respawn point, world units

  static void DeclareFields(FieldList<LevelManager>& f);
  void Awake() override;
};

}  // namespace tr::game
