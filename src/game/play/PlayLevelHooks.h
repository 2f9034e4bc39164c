#pragma once
// What the character kit asks of the level, answered by the level scene of the level
// manager that owns these hooks (a map level's LevelManager or a scene level's
// BasicLevelManager): the death sequence of the level's manager, the hidden
// area's landing points recorded by the level loader, the camera and the background. Each
// answer goes through the registry (GameManager) or the single instances of the owner's
// engine, so a level without one of them still plays, and another engine's level is
// never asked.
#include "kit/LevelHooks.h"

namespace tr {
class Component;
class Engine;
}

namespace tr::game {

class PlayLevelHooks final : public kit::LevelHooks {
 public:
  explicit PlayLevelHooks(const Component& owner) : owner_(owner) {}
  ~PlayLevelHooks() override { Unregister(); }

  // What a level's manager does at its creation: the level runs at 60 frames a second and
  // unpaused, whatever the previous scene left, and these hooks answer the kit on the
  // owner's engine until Unregister (or their end).
  void StartLevel();
  void Unregister();

  void KillPlayer(kit::CharacterBehavior& character) override;
  Vec3 FallPosition() const override;
  Vec3 SpawnPosition() const override;
  Vec3 FirstEnemyObstacle() const override;
  void CameraFollowsPlayer(bool follows) override;
  void JumpCamera(Vec3 position) override;
  Vec3 CameraPosition() const override;
  float CameraBoundsWidth() const override;
  void ChangeBackground() override;
  void RevertBackground() override;
  void CollectCoin() override;
  void KillEnemy(GameObject& enemy) override;

 private:
  Engine& engine() const;
  const Component& owner_;
  Engine* registeredOn_ = nullptr;
};

}  // namespace tr::game
