#include "game/play/LevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/level/BackgroundManager.h"
#include "game/play/CameraController.h"
#include "game/play/PlayLevelHooks.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

LevelManager::LevelManager() : hooks_(std::make_unique<PlayLevelHooks>(*this)) {}
// The hooks unregister when they go: an engine shutting down deletes objects without
// their OnDestroy.
LevelManager::~LevelManager() = default;

void LevelManager::DeclareFields(FieldList<LevelManager>& f) {
  TR_FIELD(f, _player);
  TR_FIELD(f, currentCheckPoint);
}

void LevelManager::Awake() {
  if (GameObject* player = scene().FindWithTag(GameNames::kPlayerTag))
    _player = player->GetComponent<kit::CharacterBehavior>();
  Instance = this;
  hooks_->StartLevel();
}

void LevelManager::OnDestroy() { hooks_->Unregister(); }

void LevelManager::KillPlayer() { StartRoutine(KillPlayerCo()); }

Routine LevelManager::KillPlayerCo() {
  GameManager::_heart -= 1;
  GameManager::SetHeart(GameManager::_heart);
  if (kit::CharacterBehavior* player = _player.Get()) player->Kill();
  if (CameraController* camera = CameraController::Instance.Get()) camera->SetFollowsPlayer(false);
  co_await WaitForSeconds(kDeathSeconds);
  if (GameManager::_heart <= 0) {
    // Game over: the HUD's routine (the paid continue or the game-over panel) runs as a
    // routine of this manager; without a HUD the level stays as it is.
    GameManager::GameOver(*this);
  } else {
    SpawnPlayer();
  }
}

void LevelManager::SpawnPlayer() {
  Log::Info("ratio ");
  CameraController* camera = CameraController::Instance.Get();
  if (camera) camera->SetFollowsPlayer(true);
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->MuteLevelMusic(false);
  if (camera) {
    const Vec3 at = camera->transform().position();
    camera->JumpCamera(
        {currentCheckPoint.x + 0.5f * camera->CameraBounds.size().x - kRespawnFromViewLeft, at.y, at.z});
  }
  if (kit::CharacterBehavior* player = _player.Get()) {
    player->RespawnAt(currentCheckPoint);
    player->RevertToNormal();
  }
  if (BackgroundManager* background = GameManager::_background.Get()) background->RevertBackground();
}

}  // namespace tr::game
