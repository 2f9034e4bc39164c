#pragma once
// What the character kit asks of the level, answered by the running level scene: the
// death sequence of the level manager, the hidden area's landing points recorded by the
// level loader, the camera and the background. Each answer goes through the registry
// (GameManager) or the single instances, so a level without one of them still plays.
#include "kit/LevelHooks.h"

namespace tr::game {

class PlayLevelHooks final : public kit::LevelHooks {
 public:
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
};

}  // namespace tr::game
