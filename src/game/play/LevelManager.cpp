#include "game/play/LevelManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "kit/CharacterBehavior.h"

namespace tr::game {

void LevelManager::DeclareFields(FieldList<LevelManager>& f) {
  f.Add("_player", &LevelManager::_player);
  f.Add("currentCheckPoint", &LevelManager::currentCheckPoint);
}

void LevelManager::Awake() {
  if (GameObject* player = scene().FindWithTag("Player")) _player = player->GetComponent<kit::CharacterBehavior>();
  Instance = this;
  Engine& engine = scene().engine();
  engine.time.SetTargetFrameRate(60);
  // A level always starts unpaused, whatever the previous scene left.
  engine.time.SetTimeScale(1);
}

}  // namespace tr::game
