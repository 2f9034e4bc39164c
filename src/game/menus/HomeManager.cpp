/*
 * Drives the home screen from its buttons and the stored sound setting. Start and ToggleSound both
 * go through ApplySound, which keeps text, picture and sound board in step. The level panel's own
 * active flag is the only record of whether it is open, and OnBackKey reads it.
 */
#include "game/menus/HomeManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/progress/PrefKeys.h"
#include "kit/AudioManager.h"

namespace tr::game {

void HomeManager::DeclareFields(FieldList<HomeManager>& f) {
  TR_FIELD(f, levelPanel);
  TR_FIELD(f, soundText);
  TR_FIELD(f, soundImage);
  TR_FIELD(f, soundOnSprite);
  TR_FIELD(f, soundOffSprite);
  TR_METHOD(f, ShowLevelPanel);
  TR_METHOD(f, BackToHome);
  TR_METHOD(f, ToggleSound);
  TR_METHOD(f, QuitGame);
}

// The text and the picture name the state; the sound board (when there is one) follows it.
void HomeManager::ApplySound(bool on) {
  if (ui::Text* t = soundText.Get()) t->text = on ? "ON" : "OFF";
  if (ui::Image* picture = soundImage.Get()) {
    const std::string& sprite = on ? soundOnSprite : soundOffSprite;
    // With no sprite name set for this state, the picture keeps the one it has.
    if (!sprite.empty()) picture->sprite = sprite;
  }
  if (kit::AudioManager* board = kit::AudioManager::Instance.Get()) {
    if (on) board->OnSound();
    else board->OffSound();
  }
}

// Coming back home re-applies the stored choice, muting again the music a level unmuted.
void HomeManager::Start() {
  // The stored number is inverted: 0 means sound on, so the comparison yields the `on` argument.
  ApplySound(scene().engine().prefs().GetInt(PrefKeys::Sound, PrefDefaults::Sound) == 0);
}

void HomeManager::ToggleSound() {
  PreferenceStore& prefs = scene().engine().prefs();
  const bool wasOff = prefs.GetInt(PrefKeys::Sound, PrefDefaults::Sound) != 0;
  // The old "off" is the new "on": a stored 1 makes wasOff true, sound is switched on and 0 is
  // stored; a stored 0 does the reverse.
  ApplySound(wasOff);
  prefs.SetInt(PrefKeys::Sound, wasOff ? 0 : 1);
}

void HomeManager::ShowLevelPanel() {
  if (GameObject* p = levelPanel.Get()) p->SetActive(true);
}

void HomeManager::BackToHome() {
  if (GameObject* p = levelPanel.Get()) p->SetActive(false);
}

bool HomeManager::OnBackKey() {
  GameObject* p = levelPanel.Get();
  // An unset or closed panel leaves the key unhandled.
  if (!p || !p->activeSelf()) return false;
  BackToHome();
  return true;
}

void HomeManager::QuitGame() { scene().engine().system().Quit(); }

}  // namespace tr::game
