#pragma once
// The in-level HUD: the count-down timer, the coin counter and the hearts, the overlay
// panels (pause, continue offer, game over, level clear) and the flows behind them. When
// the time runs out, or the last heart is lost, the game-over routine shows an
// interstitial and then offers a paid continue or shows the game-over panel; at the castle
// gate the level-clear sequence grades the run, unlocks the next level and saves.
//
// One lives on the HUD canvas of each level scene and registers in GameManager::UIManager_.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class Text;
class Image;
}  // namespace tr::ui

namespace tr::game {

class Admobs;

class UIManager : public Behaviour {
 public:
  static constexpr float kGameOverWait = 1.0f;    // after the death wait or the time-out
  static constexpr float kLevelClearWait = 1.0f;  // after the castle gate

  Ref<GameObject> maskPanel;        // dark overlay behind every panel
  Ref<GameObject> pausePanel;
  Ref<GameObject> retrievePanel;    // the continue offer
  Ref<GameObject> gameOverPanel;
  Ref<GameObject> levelClearPanel;
  Ref<GameObject> nextButton;       // the level-clear panel's way on; hidden after the last level
  Ref<ui::Text> timerText;          // seconds left
  Ref<ui::Text> coinValueText;      // the coin counter
  Ref<ui::Text> retrievePriceText;  // the continue offer's price, written at start
  float timeMax = 300;              // the level's time limit, seconds
  float currentTimer = 0;           // time left; starts at timeMax
  std::vector<Ref<GameObject>> heart;  // the heart icons, left to right
  int coinToRetrieve = 50;          // price of a continue, coins
  std::vector<std::string> starSpr;  // sprites of 1, 2 and 3 stars
  Ref<ui::Image> starImg;
  Ref<ui::Text> coinResultValue;
  Ref<Admobs> admob;                // interstitials around the end of the level

  static void DeclareFields(FieldList<UIManager>& f);

  void Awake() override;
  void Start() override;
  void Update() override;

  // Shows n hearts: 1 to 3 icons from the left; any other value hides them all.
  void SetHeart(int n);
  // The game-over routine: waits 1 s of game time, shows an interstitial, then the
  // continue offer if the counter pays for it, otherwise the game-over panel. The caller
  // starts it (the level manager after a death, the HUD itself on a time-out).
  Routine GameOver();
  void ShowRetrieve();
  void ShowGameOver();
  // Buys a continue: one heart more, the price off the counter, the player back at the
  // last checkpoint and the game running. Ignored when the counter cannot pay.
  void Retrieve();
  void Pause();
  void Resume();
  // Escape or the phone's back key in a level: pauses the running game, resumes it from
  // the pause panel, and leaves the other panels to their own buttons.
  void OnBackKey();
  void Replay();
  // Plays the level the level-clear sequence moved on to, or goes home when it has no map.
  void NextLevel();
  void Back();
  void QuitToHome();
  // Starts the level-clear sequence (once per level).
  void LevelClear();

  // Stars a run earns with `timeLeft` of `timeMax` seconds left: 3 from three quarters
  // on, 2 from half on, else 1.
  static int StarsFor(float timeLeft, float timeMax);
  bool levelCleared() const { return levelCleared_; }

 private:
  Routine LevelClearIE();
  void ShowInterstitial();
  void CountRateEvent();
  void ShowPanel(const Ref<GameObject>& panel, bool shown);
  // True when level `level` has a map that ships (counted anew: once a clear, once a tap).
  bool HasMap(int level) const;
  void SetTimeScale(float scale);
  // Loads a scene at the end of the frame; the game runs again only if the load is taken.
  void LoadSceneUnpaused(const char* scene);

  bool levelCleared_ = false;
};

}  // namespace tr::game
