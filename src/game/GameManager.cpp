#include "game/GameManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/platform/PreferenceStore.h"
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
  // The in-level HUD registers in UIManager_ and shows the hearts; until a level has one
  // there is nothing to update.
  (void)n;
}

void GameManager::GameOver(LevelManager& manager) {
  // GAME OVER without a HUD: the HUD's game-over routine (the continue offer or the
  // game-over panel) is started here on `manager` once the level has a HUD.
  (void)manager;
}

}  // namespace tr::game
