#include "game/play/PlayLevelHooks.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/GameManager.h"
#include "game/enemies/Snail.h"
#include "game/level/BackgroundManager.h"
#include "game/level/LevelLoad.h"
#include "game/play/BasicLevelManager.h"
#include "game/play/CameraController.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/LevelManager.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

// The owner is held by reference, so these hooks must not be used after it is destroyed.
Engine& PlayLevelHooks::engine() const { return owner_.scene().engine(); }

void PlayLevelHooks::StartLevel() {
  Engine& on = engine();
  on.time.SetTargetFrameRate(60);
  on.time.SetTimeScale(1);
  Unregister();
  kit::LevelHooks::Register(on, this);
  registeredOn_ = &on;
}

void PlayLevelHooks::Unregister() {
  if (!registeredOn_) return;
  kit::LevelHooks::Unregister(*registeredOn_, this);
  registeredOn_ = nullptr;
}

void PlayLevelHooks::KillPlayer(kit::CharacterBehavior& character) {
  if (LevelManager* manager = LevelManager::Instance.Of(engine()).Get()) {
    manager->KillPlayer();
  } else if (BasicLevelManager* scene = BasicLevelManager::Instance.Of(engine()).Get()) {
    scene->KillPlayer();
  } else {
    character.Kill();  // no level manager: the character still dies
  }
}

// A zero vector can mean no level loader or a point recorded at the origin; callers cannot tell
// the two apart.
Vec3 PlayLevelHooks::FallPosition() const {
  const LevelLoad* level = GameManager::_levelLoad.Of(engine()).Get();
  return level ? level->fallPosition : Vec3{};
}
Vec3 PlayLevelHooks::SpawnPosition() const {
  const LevelLoad* level = GameManager::_levelLoad.Of(engine()).Get();
  return level ? level->spawnPosition : Vec3{};
}
Vec3 PlayLevelHooks::FirstEnemyObstacle() const {
  const LevelLoad* level = GameManager::_levelLoad.Of(engine()).Get();
  return level ? level->firstEnemyObstacle : Vec3{};
}

void PlayLevelHooks::CameraFollowsPlayer(bool follows) {
  if (CameraController* camera = CameraController::Instance.Of(engine()).Get()) camera->SetFollowsPlayer(follows);
}

void PlayLevelHooks::JumpCamera(Vec3 position) {
  if (CameraController* camera = CameraController::Instance.Of(engine()).Get()) camera->JumpCamera(position);
}

Vec3 PlayLevelHooks::CameraPosition() const {
  const CameraController* camera = CameraController::Instance.Of(engine()).Get();
  return camera ? camera->transform().position() : Vec3{};
}

// This is the full width, not half of it; 0 means no camera, so guard any division by it.
float PlayLevelHooks::CameraBoundsWidth() const {
  const CameraController* camera = CameraController::Instance.Of(engine()).Get();
  return camera ? camera->CameraBounds.size().x : 0.f;
}

void PlayLevelHooks::ChangeBackground() {
  if (BackgroundManager* background = GameManager::_background.Of(engine()).Get()) background->ChangeBackground();
}

void PlayLevelHooks::RevertBackground() {
  if (BackgroundManager* background = GameManager::_background.Of(engine()).Get()) background->RevertBackground();
}

void PlayLevelHooks::CollectCoin() { GameManager::_gotCoin.Of(engine()) += 1; }

}  // namespace tr::game

namespace tr::game {

// A block bumped from below kills the enemy standing on it, as a star or a shell would.
void PlayLevelHooks::KillEnemy(GameObject& enemy) {
  if (auto* contact = enemy.GetComponent<GiveDamageToPlayer>()) contact->Die();
  else if (auto* shell = enemy.GetComponent<Snail>()) shell->Die();
}

}  // namespace tr::game
