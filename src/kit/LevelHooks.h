#pragma once
// What the character needs of the level it plays in: the death sequence, the landing
// points of the hidden bonus area, the camera and the background. The kit knows no game
// code; the game's level manager implements this and registers it on its engine for the
// level's life. Without a registration the kit uses NullLevelHooks, so a character works
// on its own (tests, tools): a death then just kills the character.
#include "engine/math/Vec.h"

namespace tr {
class Engine;
class GameObject;
}

namespace tr::kit {

class CharacterBehavior;

class LevelHooks {
 public:
  virtual ~LevelHooks() = default;

  // The character's health ran out or it touched a trap.
  virtual void KillPlayer(CharacterBehavior& character) = 0;
  // Hidden bonus area: the landing point inside it and the return point in the level.
  virtual Vec3 FallPosition() const = 0;
  virtual Vec3 SpawnPosition() const = 0;
  // The enemy obstacle with the greatest x ((0, 0, 0) when the map has none).
  virtual Vec3 FirstEnemyObstacle() const = 0;
  // Camera.
  virtual void CameraFollowsPlayer(bool follows) = 0;
  virtual void JumpCamera(Vec3 position) = 0;
  virtual Vec3 CameraPosition() const = 0;
  virtual float CameraBoundsWidth() const = 0;
  // Background: the bonus backdrop, and the level's own again.
  virtual void ChangeBackground() = 0;
  virtual void RevertBackground() = 0;
  // A block released a coin: it counts as a collected coin.
  virtual void CollectCoin() {}
  // A block was hit from below while this body (not the player) stood on it: an enemy
  // dies, anything else is left alone.
  virtual void KillEnemy(GameObject& enemy) {}

  // The hooks registered on the engine, or the null ones.
  static LevelHooks& Of(Engine& engine);
  // Registers hooks on the engine (null: back to the null ones). The registrant
  // unregisters before it goes away; Unregister(engine, h) only clears the registration
  // if h is still the engine's.
  static void Register(Engine& engine, LevelHooks* hooks);
  static void Unregister(Engine& engine, LevelHooks* hooks);
};

// No level around: a death kills the character at once, the bonus area has no landing
// points (all zero), there is no camera or background to move.
class NullLevelHooks : public LevelHooks {
 public:
  void KillPlayer(CharacterBehavior& character) override;
  Vec3 FallPosition() const override { return {}; }
  Vec3 SpawnPosition() const override { return {}; }
  Vec3 FirstEnemyObstacle() const override { return {}; }
  void CameraFollowsPlayer(bool) override {}
  void JumpCamera(Vec3) override {}
  Vec3 CameraPosition() const override { return {}; }
  float CameraBoundsWidth() const override { return 0; }
  void ChangeBackground() override {}
  void RevertBackground() override {}
};

}  // namespace tr::kit
