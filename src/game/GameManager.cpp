#include "game/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "game/play/LevelManager.h"
#include "game/play/UIManager.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void GameManager::DeclareFields(FieldList<GameManager>&) {}

void GameManager::Start() {
  isGameOver = false;
  _gotCoin = scene().engine().prefs().GetInt(PrefKeys::Coin, PrefDefaults::Coin);
  _heart = 1;
  SetHeart(_heart);
}

void GameManager::SetHeart(int n) {
  if (UIManager* hud = UIManager_.Get()) hud->SetHeart(n);
}

void GameManager::GameOver(LevelManager& manager) {
  // Without a HUD the level stays as it is: the camera still, the body gone.
  if (UIManager* hud = UIManager_.Get()) manager.StartRoutine(hud->GameOver());
}

}  // namespace tr::game
