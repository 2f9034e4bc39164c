#include "game/play/BasicLevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "game/GameNames.h"
#include "game/play/CameraController.h"
#include "game/play/PlayLevelHooks.h"
#include "kit/BasicCharacterBehavior.h"

namespace tr::game {

BasicLevelManager::BasicLevelManager() : hooks_(std::make_unique<PlayLevelHooks>(*this)) {}
// The hooks unregister when they go: an engine shutting down deletes objects without
// their OnDestroy.
BasicLevelManager::~BasicLevelManager() = default;

void BasicLevelManager::DeclareFields(FieldList<BasicLevelManager>& f) {
  TR_FIELD(f, LevelBounds);
  TR_FIELD(f, _player);
  TR_FIELD(f, gameEnd);
}

void BasicLevelManager::Awake() {
  if (!_player) {
    if (GameObject* player = scene().FindWithTag(GameNames::kPlayerTag))
      _player = player->GetComponent<kit::BasicCharacterBehavior>();
  }
  Instance = this;
  hooks_->StartLevel();
}

void BasicLevelManager::Start() {
  if (CameraController* camera = CameraController::Instance.Get()) camera->KeepInside(LevelBounds);
}

void BasicLevelManager::OnDestroy() { hooks_->Unregister(); }

void BasicLevelManager::KillPlayer() {
  if (killed_) return;
  killed_ = true;
  if (kit::BasicCharacterBehavior* player = _player.Get()) player->Kill();
  if (CameraController* camera = CameraController::Instance.Get()) camera->SetFollowsPlayer(false);
  if (GameObject* end = gameEnd.Get()) {
    end->SetActive(true);
  } else {
    // Nothing would ever leave the level: say which scene lacks its end object.
    Log::Error("BasicLevelManager in scene \"" + scene().name() + "\": no gameEnd object to lose the level with");
  }
}

}  // namespace tr::game
