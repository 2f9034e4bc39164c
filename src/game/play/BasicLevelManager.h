#pragma once
// The level manager of a scene level: it knows the level's rectangle (LevelBounds, set in
// the scene), keeps the camera inside it, and runs the player's death. A death is the end
// of the level: the character dies, the camera holds, and the scene's end object
// (gameEnd: a GameEnd with its GameOverTimer) is switched on, which clears the level and
// loads the game-over screen when its time is up. Like the map levels' LevelManager it
// registers at creation and answers the character kit as the level's hooks.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Ref.h"
#include "game/play/Bounds.h"

namespace tr::kit {
class BasicCharacterBehavior;
}

namespace tr::game {

class PlayLevelHooks;

class BasicLevelManager : public Behaviour {
 public:
  // The scene level running (null once its scene is gone); one per engine.
  static inline EngineLocal<Ref<BasicLevelManager>> Instance;

  Bounds LevelBounds;                        // the playable rectangle, world units
  Ref<kit::BasicCharacterBehavior> _player;  // the object tagged "Player", found at creation
  Ref<GameObject> gameEnd;                   // switched on when the player dies

  BasicLevelManager();
  ~BasicLevelManager() override;

  static void DeclareFields(FieldList<BasicLevelManager>& f);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Once a level: kills the character, holds the camera and switches gameEnd on. Later
  // calls (a trap and the bottom edge in one step) change nothing.
  void KillPlayer();
  bool PlayerKilled() const { return killed_; }

 private:
  std::unique_ptr<PlayLevelHooks> hooks_;
  bool killed_ = false;
};

}  // namespace tr::game
