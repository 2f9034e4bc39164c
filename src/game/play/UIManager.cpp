#include "game/play/UIManager.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/level/ShippedLevels.h"
#include "game/play/LevelManager.h"
#include "game/progress/PrefKeys.h"
#include "game/services/Admobs.h"
#include "game/services/RatePrompt.h"
#include "kit/AudioManager.h"

namespace tr::game {

namespace {

// Scenes the HUD's buttons open.
constexpr char kGameScene[] = "Game";
constexpr char kHomeScene[] = "Home";

int RoundUp(float seconds) { return static_cast<int>(std::ceil(seconds)); }

void SetText(const Ref<ui::Text>& text, int value) {
  if (ui::Text* t = text.Get()) t->text = std::to_string(value);
}

void UnmuteLevelMusic() {
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->MuteLevelMusic(false);
}

}  // namespace

void UIManager::DeclareFields(FieldList<UIManager>& f) {
  TR_FIELD(f, maskPanel);
  TR_FIELD(f, pausePanel);
  TR_FIELD(f, retrievePanel);
  TR_FIELD(f, gameOverPanel);
  TR_FIELD(f, levelClearPanel);
  TR_FIELD(f, nextButton);
  TR_FIELD(f, timerText);
  TR_FIELD(f, coinValueText);
  TR_FIELD(f, retrievePriceText);
  TR_FIELD(f, timeMax);
  TR_FIELD(f, currentTimer);
  TR_FIELD(f, heart);
  TR_FIELD(f, coinToRetrieve);
  TR_FIELD(f, starSpr);
  TR_FIELD(f, starImg);
  TR_FIELD(f, coinResultValue);
  TR_FIELD(f, admob);
  TR_METHOD(f, Retrieve);
  TR_METHOD(f, Pause);
  TR_METHOD(f, Resume);
  TR_METHOD(f, Replay);
  TR_METHOD(f, NextLevel);
  TR_METHOD(f, Back);
  TR_METHOD(f, QuitToHome);
}

void UIManager::Awake() { GameManager::UIManager_ = this; }

void UIManager::Start() {
  currentTimer = timeMax;
  SetText(timerText, RoundUp(currentTimer));
  SetText(coinValueText, GameManager::_gotCoin);
  SetText(retrievePriceText, coinToRetrieve);
  UnmuteLevelMusic();
  // Load an interstitial now so that it is ready when the level ends.
  if (Admobs* ads = admob.Get()) ads->RequestInterstitial();
}

void UIManager::Update() {
  if (RoundUp(currentTimer) >= 1) {
    currentTimer -= scene().engine().time.deltaTime();
    SetText(timerText, RoundUp(currentTimer));
  }
  // Out of time, once per level. A time limit below 0 counts as none left rather than
  // never running out. A cleared level cannot run out of time any more: the timer only
  // keeps counting for the grade.
  if (RoundUp(currentTimer) <= 0 && !GameManager::isGameOver && !levelCleared_) {
    if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->PlayOutOfTime();
    GameManager::isGameOver = true;
    StartRoutine(GameOver());
  }
  SetText(coinValueText, GameManager::_gotCoin);
}

void UIManager::SetHeart(int n) {
  const int shown = n >= 1 && n <= 3 ? n : 0;
  for (size_t i = 0; i < heart.size(); ++i)
    if (GameObject* icon = heart[i].Get()) icon->SetActive(static_cast<int>(i) < shown);
}

Routine UIManager::GameOver() {
  // The level manager may run this routine: hold the HUD by a checked handle across the wait.
  Ref<UIManager> self = this;
  co_await WaitForSeconds(kGameOverWait);
  if (!self) co_return;
  // A player who reached the gate in the meantime has won; the level-clear panel stands.
  if (levelCleared_) co_return;
  ShowInterstitial();
  CountRateEvent();
  if (GameManager::_gotCoin >= coinToRetrieve) ShowRetrieve();
  else ShowGameOver();
}

void UIManager::ShowRetrieve() {
  SetTimeScale(0);
  ShowPanel(maskPanel, true);
  ShowPanel(retrievePanel, true);
}

void UIManager::ShowGameOver() {
  SetTimeScale(0);
  ShowPanel(maskPanel, true);
  ShowPanel(retrievePanel, false);
  ShowPanel(gameOverPanel, true);
  scene().engine().prefs().SetInt(PrefKeys::Coin, GameManager::_gotCoin);
}

void UIManager::Retrieve() {
  if (GameManager::_gotCoin < coinToRetrieve) return;  // cannot pay: nothing is bought
  UnmuteLevelMusic();
  GameManager::_heart += 1;
  SetHeart(GameManager::_heart);
  GameManager::_gotCoin -= coinToRetrieve;  // saved with the next game over or level clear
  SetTimeScale(1);
  ShowPanel(maskPanel, false);
  ShowPanel(retrievePanel, false);
  if (LevelManager* level = LevelManager::Instance.Get()) level->SpawnPlayer();
}

void UIManager::Pause() {
  SetTimeScale(0);
  ShowPanel(maskPanel, true);
  ShowPanel(pausePanel, true);
}

void UIManager::Resume() {
  SetTimeScale(1);
  ShowPanel(maskPanel, false);
  ShowPanel(pausePanel, false);
}

void UIManager::OnBackKey() {
  auto shown = [](const Ref<GameObject>& p) { return p && p->activeSelf(); };
  if (shown(pausePanel)) {
    Resume();
  } else if (!shown(retrievePanel) && !shown(gameOverPanel) && !shown(levelClearPanel)) {
    Pause();
  }
}

void UIManager::Replay() { LoadSceneUnpaused(kGameScene); }

// The level-clear sequence has already moved "CurrentLevel" on: "Game" starts the next level.
// After the last shipped level the panel hides this button; called anyway, it goes home
// rather than into a level without a map.
void UIManager::NextLevel() {
  Engine& engine = scene().engine();
  if (!HasMap(engine.prefs().GetInt(PrefKeys::CurrentLevel, PrefDefaults::CurrentLevel))) {
    LoadSceneUnpaused(kHomeScene);
    return;
  }
  engine.scenes().LoadScene(kGameScene);
}

bool UIManager::HasMap(int level) const {
  return level >= 1 && level <= ShippedLevels::Count(scene().engine().resources());
}

void UIManager::Back() { LoadSceneUnpaused(kHomeScene); }
void UIManager::QuitToHome() { LoadSceneUnpaused(kHomeScene); }

void UIManager::LevelClear() {
  if (levelCleared_) return;  // a boss falling at the gate must not unlock two levels
  levelCleared_ = true;
  StartRoutine(LevelClearIE());
}

void UIManager::ShowInterstitial() {
  if (Admobs* ads = admob.Get()) ads->ShowAds();
}

void UIManager::CountRateEvent() { RatePrompt::CountCustomEvent(scene().engine().prefs()); }

void UIManager::ShowPanel(const Ref<GameObject>& panel, bool shown) {
  if (GameObject* p = panel.Get()) p->SetActive(shown);
}

void UIManager::SetTimeScale(float scale) { scene().engine().time.SetTimeScale(scale); }

void UIManager::LoadSceneUnpaused(const char* name) {
  if (scene().engine().scenes().LoadScene(name)) SetTimeScale(1);
}

}  // namespace tr::game
