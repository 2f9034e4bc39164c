#pragma once
// The real "Game" scene with its HUD template, built around a small map: the player stands
// on the ground at the left, a finish pole (with its gate) further right when asked for.
// A sound board is placed first so the HUD's and the gate's sounds can be checked.
#include <cmath>
#include <string>

#include "engine/core/Runner.h"
#include "engine/core/Transform.h"
#include "engine/core/headless/SilentAudioDevice.h"
#include "engine/ui/Text.h"
#include "game/play/LevelManager.h"
#include "game/play/UIManager.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"
#include "level_fixture.h"

namespace tr::game::testing {

class HudScene : public LevelScene {
 protected:
  // Map pixels of the player start (world (1, -8), just over the ground) and the finish.
  static constexpr int kPlayerX = 32, kPlayerY = 256;
  static constexpr int kFinishX = 64 * 32, kFinishY = 288;  // world (64, -9), far from the start

  bool LoadHud(int level = 1, bool withFinish = false) {
    GameObject& sound = engine_.scene().CreateObject("Sound");
    sound.AddComponent<kit::AudioManager>().playMusicOnStart = false;
    // Ground along the whole level, its top at world y = -9.
    std::string groups = "<objectgroup id=\"4\" name=\"physics\"><object id=\"50\" x=\"0\" y=\"288\" "
                         "width=\"4096\" height=\"64\"/></objectgroup>\n";
    groups += Group("player", Obj(kPlayerX, kPlayerY));
    if (withFinish) groups += Group("finish", Obj(kFinishX, kFinishY));
    return LoadGroups(groups, level);
  }

  UIManager& Hud() { return *GameManager::UIManager_.Get(); }
  kit::CharacterBehavior& Player() { return *LevelManager::Instance->_player.Get(); }
  void Frames(int n) { runner_.RunFrames(n); }
  void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
  float TimeScale() const { return engine_.time.timeScale(); }
  static bool Shown(const Ref<GameObject>& panel) { return panel && panel->activeInHierarchy(); }
  static std::string TextOf(const Ref<ui::Text>& t) { return t ? t->text : "<none>"; }
  int Pref(const std::string& key) { return engine_.prefs().GetInt(key, -1); }
  int Played(const std::string& clipSuffix) {
    int n = 0;
    for (const std::string& c : static_cast<SilentAudioDevice&>(engine_.headlessAudio()).PlayedClips())
      if (c.size() >= clipSuffix.size() && c.compare(c.size() - clipSuffix.size(), clipSuffix.size(), clipSuffix) == 0)
        ++n;
    return n;
  }

  Runner runner_{engine_};
};

}  // namespace tr::game::testing
