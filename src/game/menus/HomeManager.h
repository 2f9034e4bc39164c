#pragma once
// The home screen: opens and closes the level panel, quits, and switches all sound on or
// off through the sound board, remembering the choice under "Sound" (1 = off). The sound
// button's text names the state ("ON" or "OFF") and its picture shows it.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr::ui {
class Image;
class Text;
}

namespace tr::game {

class HomeManager : public Behaviour {
 public:
  Ref<GameObject> levelPanel;  // inactive until opened
  Ref<ui::Text> soundText;     // "ON" while sound is on, "OFF" while it is off
  Ref<ui::Image> soundImage;   // the sound button's picture: soundOnSprite or soundOffSprite
  std::string soundOnSprite;
  std::string soundOffSprite;

  static void DeclareFields(FieldList<HomeManager>& f);

  void Start() override;
  void ShowLevelPanel();
  void BackToHome();
  // Escape or the back key: closes the level panel when it is open (true), else false so
  // that the window quits.
  bool OnBackKey();
  void ToggleSound();
  void QuitGame();

 private:
  void ApplySound(bool on);
};

}  // namespace tr::game
