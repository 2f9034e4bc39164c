// The level-clear sequence of the HUD: after the castle gate (or a boss's fall) it shows
// the interstitial, freezes the level on the level-clear panel, grades the run by the time
// left and saves what the clear earned. Nothing here flushes the store: the store's own
// flush keeps progress written during play.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/play/UIManager.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

int UIManager::StarsFor(float timeLeft, float timeMax) {
  if (timeLeft >= 0.75f * timeMax) return 3;
  if (timeLeft >= 0.5f * timeMax) return 2;
  return 1;
}

Routine UIManager::LevelClearIE() {
  co_await WaitForSeconds(kLevelClearWait);  // the timer keeps counting meanwhile
  ShowInterstitial();
  CountRateEvent();
  SetTimeScale(0);
  ShowPanel(maskPanel, true);
  ShowPanel(levelClearPanel, true);

  const int stars = StarsFor(currentTimer, timeMax);
  if (ui::Image* image = starImg.Get(); image && stars <= static_cast<int>(starSpr.size()))
    image->sprite = starSpr[static_cast<size_t>(stars - 1)];

  PreferenceStore& prefs = scene().engine().prefs();
  const int current = prefs.GetInt(PrefKeys::CurrentLevel, PrefDefaults::CurrentLevel);
  // The latest grade replaces an earlier one, even a better one.
  prefs.SetInt(StarKey(current), stars);
  // A stored 0 means level 1 is the highest open one, as the level panel reads it.
  const int unlocked = std::max(prefs.GetInt(PrefKeys::Level, PrefDefaults::Level), 1);
  if (current == unlocked) prefs.SetInt(PrefKeys::Level, current + 1);
  prefs.SetInt(PrefKeys::CurrentLevel, current + 1);
  // Progress is stored as ever, so the level after opens once its map ships; until then
  // the panel offers only the way home.
  ShowPanel(nextButton, HasMap(current + 1));

  prefs.SetInt(PrefKeys::Coin, GameManager::_gotCoin);
  if (ui::Text* text = coinResultValue.Get()) text->text = std::to_string(GameManager::_gotCoin);
  prefs.SetInt(PrefKeys::PlayTimeX, prefs.GetInt(PrefKeys::PlayTimeX, PrefDefaults::PlayTimeX) + 1);
}

}  // namespace tr::game
