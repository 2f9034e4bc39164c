/*
 * Runs a loading screen as a small state machine: `loadScene` blocks a second start, `showing_`
 * keeps the text pulsing. Update starts it through Begin, which launches the routine; GiveUp
 * undoes the display after a failed or abandoned load.
 */
#include "game/menus/LoadingScreen.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

namespace tr::game {

void LoadingScreen::DeclareFields(FieldList<LoadingScreen>& f) {
  TR_FIELD(f, loadingText);
  TR_FIELD(f, loadScene);
}

float LoadingScreen::PulseAlpha(float t) {
  // At t = 1.5 the remainder is 1.5 and the alpha 0.5; negative times count as 0.
  const float m = std::fmod(std::max(t, 0.0f), 2.0f);
  return m <= 1 ? m : 2 - m;
}

void LoadingScreen::Update() {
  if (!loadScene && StartsNow()) Begin();
  if (!showing_) return;
  // Checked before the pulse, so the restored colour is not overwritten in the same frame.
  if (LoadAbandoned()) {
    GiveUp();
    return;
  }
  if (ui::Text* t = loadingText.Get()) t->color.a = PulseAlpha(scene().engine().time.time());
}

void LoadingScreen::Begin() {
  loadScene = true;
  showing_ = true;
  if (ui::Text* t = loadingText.Get()) {
    textBefore_ = t->text;
    colorBefore_ = t->color;
    t->text = kLoadingText;
  }
  StartRoutine(LoadNewScene());
}

Routine LoadingScreen::LoadNewScene() {
  const std::string name = SceneToLoad();
  co_await WaitForSeconds(kWaitSeconds);
  // Ends only the routine: `showing_` stays true, so the text pulses on.
  if (name.empty()) co_return;
  std::shared_ptr<AsyncOperation> load = scene().engine().scenes().LoadSceneAsync(name);
  while (load && !load->isDone()) co_await NextFrame();
  // A load that worked has replaced this scene, and this routine with it.
  Log::Error("'" + gameObject().Path() + "' could not open the scene \"" + name + "\"; its scene goes on");
  GiveUp();
}

void LoadingScreen::GiveUp() {
  showing_ = false;
  if (ui::Text* t = loadingText.Get()) {
    t->text = textBefore_;
    t->color = colorBefore_;
  }
  // Otherwise `loadScene` stays set and Update never begins again.
  if (StartsAgainAfterFailure()) loadScene = false;
}

}  // namespace tr::game
