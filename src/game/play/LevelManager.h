#pragma once
// The level manager of a level scene: it knows the player character, keeps the point
// where the player respawns, runs the death sequence and puts the player back after it.
// It registers itself at creation, before the level loader's creation step reads it (the
// level scene lists it first), and serves the character kit as the level's hooks.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace tr::kit {
class CharacterBehavior;
}

namespace tr::game {

class PlayLevelHooks;

class LevelManager : public Behaviour {
 public:
  // How far right of the view's left edge a respawned player stands.
  static constexpr float kRespawnFromViewLeft = 2.4f;
  static constexpr float kDeathSeconds = 2.f;

  // The level manager of the running level; reads null once its scene is gone. One per
  // engine.
  static inline EngineLocal<Ref<LevelManager>> Instance;

  Ref<kit::CharacterBehavior> _player;  // the object tagged "Player", found at creation
  Vec3 currentCheckPoint;               // respawn point, world units

  LevelManager();
  ~LevelManager() override;

  static void DeclareFields(FieldList<LevelManager>& f);
  void Awake() override;
  void OnDestroy() override;

  // Takes a heart, kills the character, holds the camera; 2 s later the game is over
  // (no heart left) or the player respawns.
  void KillPlayer();
  // Puts the player back at currentCheckPoint, small, with full health, the camera
  // placed so the player stands 2.4 units right of the view's left edge.
  void SpawnPlayer();

 private:
  Routine KillPlayerCo();
  std::unique_ptr<PlayLevelHooks> hooks_;
};

}  // namespace tr::game
