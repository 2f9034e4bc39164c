#pragma once
// What the loading screens share: on the frame a screen starts (its own rule: its first
// frame, a tap, the map's flag) it shows "Loading..." in `loadingText`, fading in and out
// with the game clock until the scene changes, and runs the routine LoadNewScene once:
// 3 s of game time, then the background load of the screen's scene (if it names one),
// polled each frame until it has finished.
//
// A scene that cannot be loaded (not in the game, or broken) is logged naming it and the
// current scene goes on: the text goes back to what it showed before, and a screen that a
// player's action started is ready to start again, so the player is not left on a
// "Loading..." that never ends.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace tr::ui {
class Text;
}

namespace tr::game {

class LoadingScreen : public Behaviour {
 public:
  static constexpr float kWaitSeconds = 3;
  static constexpr const char* kLoadingText = "Loading...";

  Ref<ui::Text> loadingText;
  bool loadScene = false;  // the routine has started (until the scene is replaced)

  static void DeclareFields(FieldList<LoadingScreen>& f);
  void Update() override;

  // The text's alpha at game time t: a triangle wave of period 2 s, 0 at whole even seconds.
  static float PulseAlpha(float t);

 protected:
  // Whether the screen starts on this frame (asked only while it has not started).
  virtual bool StartsNow() = 0;
  // The scene to load after the wait, decided when the routine starts; "" loads nothing.
  virtual std::string SceneToLoad() = 0;
  // Whether a failed load lets the screen start again (screens started by the player).
  virtual bool StartsAgainAfterFailure() const { return false; }
  // Whether the load the screen shows has been given up meanwhile (LoadingText).
  virtual bool LoadAbandoned() const { return false; }

  Routine LoadNewScene();

 private:
  void Begin();
  void GiveUp();
  bool showing_ = false;  // "Loading..." is up (from the start until a load fails)
  std::string textBefore_;
  Color colorBefore_;
};

}  // namespace tr::game
