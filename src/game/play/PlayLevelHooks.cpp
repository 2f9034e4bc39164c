#include "game/play/PlayLevelHooks.h"

#include "engine/core/Transform.h"
#include "game/GameManager.h"
#include "game/level/BackgroundManager.h"
#include "game/level/LevelLoad.h"
#include "game/play/CameraController.h"
#include "game/play/LevelManager.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

namespace {
const LevelLoad* Level() { return GameManager::_levelLoad.Get(); }
}  // namespace

void PlayLevelHooks::KillPlayer(kit::CharacterBehavior& character) {
  if (LevelManager* manager = LevelManager::Instance.Get()) {
    manager->KillPlayer();
  } else {
    character.Kill();  // no level manager: the character still dies
  }
}

Vec3 PlayLevelHooks::FallPosition() const { return Level() ? Level()->fallPosition : Vec3{}; }
Vec3 PlayLevelHooks::SpawnPosition() const { return Level() ? Level()->spawnPosition : Vec3{}; }
Vec3 PlayLevelHooks::FirstEnemyObstacle() const { return Level() ? Level()->firstEnemyObstacle : Vec3{}; }

void PlayLevelHooks::CameraFollowsPlayer(bool follows) {
  if (CameraController* camera = CameraController::Instance.Get()) camera->SetFollowsPlayer(follows);
}

void PlayLevelHooks::JumpCamera(Vec3 position) {
  if (CameraController* camera = CameraController::Instance.Get()) camera->JumpCamera(position);
}

Vec3 PlayLevelHooks::CameraPosition() const {
  const CameraController* camera = CameraController::Instance.Get();
  return camera ? camera->transform().position() : Vec3{};
}

float PlayLevelHooks::CameraBoundsWidth() const {
  const CameraController* camera = CameraController::Instance.Get();
  return camera ? camera->CameraBounds.size().x : 0.f;
}

void PlayLevelHooks::ChangeBackground() {
  if (BackgroundManager* background = GameManager::_background.Get()) background->ChangeBackground();
}

void PlayLevelHooks::RevertBackground() {
  if (BackgroundManager* background = GameManager::_background.Get()) background->RevertBackground();
}

void PlayLevelHooks::CollectCoin() { GameManager::_gotCoin += 1; }

}  // namespace tr::game
