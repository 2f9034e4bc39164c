#pragma once
// The real "Game" scene with its HUD template, built around a small map: the player stands
// on the ground at the left, a finish pole (with its gate) further right when asked for.
// A sound board is placed first so the HUD's and the gate's sounds can be checked.
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/headless/SilentAudioDevice.h"
#include "engine/ui/Text.h"
#include "game/play/LevelManager.h"
#include "game/play/UIManager.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"
#include "support/game/LevelScene.h"

namespace tr::game::testing {

class HudScene : public LevelScene {
 protected:
  // Map pixels of the player start (world (1, -8), just over the ground) and the finish.
  static constexpr int kPlayerX = 32, kPlayerY = 256;
  static constexpr int kFinishX = 64 * 32, kFinishY = 288;  // world (64, -9), far from the start

  bool LoadHud(int level = 1, bool withFinish = false);

  UIManager& Hud() { return *GameManager::UIManager_.Get(); }
  void Frames(int n) { runner_.RunFrames(n); }
  void Seconds(double s);
  float TimeScale() const { return engine_.time.timeScale(); }
  static bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
  static std::string TextOf(const Ref<ui::Text>& t) { return t ? t->text : "<none>"; }
  // How often a clip whose name ends in `clipSuffix` was played.
  int Played(const std::string& clipSuffix);
};

}  // namespace tr::game::testing
