#pragma once
// The real "Game" scene playing a small map (FloorMap and the groups given) or a shipped
// level. Frames run at the headless 1/60 s with the test's own virtual input.
#include <string>

#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/level/LevelLoad.h"
#include "game/play/CameraController.h"
#include "game/play/LevelManager.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "support/game/GameTest.h"
#include "support/game/MapText.h"

namespace tr::game::testing {

class PlayWorld : public InputGameTest {
 protected:
  // The Game scene with a map text (tilesets from the game's Maps folder).
  void Load(const std::string& mapText) { ASSERT_TRUE(LoadMapScene(mapText)); }
  // The Game scene with a shipped level.
  void LoadLevel(int n) { ASSERT_TRUE(LoadShippedLevel(n)); }

  void Hold(Axis a, float v) { input_.SetAxis(InputSource::Script, a, v); }
  void Press(Button b, bool held) { input_.SetButton(InputSource::Script, b, held); }

  kit::CharacterController2D& Controller() { return *Player().Controller(); }
  Vec3 PlayerAt() { return Player().transform().position(); }
  CameraController& Camera() { return *CameraController::Instance.Get(); }
  Vec3 CameraAt() { return Camera().transform().position(); }
  float ViewWidth() { return Camera().CameraBounds.size().x; }
};

}  // namespace tr::game::testing
