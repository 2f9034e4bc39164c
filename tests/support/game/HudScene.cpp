/*
 * Assembles the object groups of a small level, loads it, and then lets a test pass time and count
 * sounds. Counting reads the clip list that the silent audio device keeps, so it covers everything
 * played on this engine so far.
 */
#include "engine/core/Scene.h"
#include "support/game/HudScene.h"

#include <cmath>

namespace tr::game::testing {

bool HudScene::LoadHud(int level, bool withFinish) {
  GameObject& sound = engine_.scene().CreateObject("Sound");
  sound.AddComponent<kit::AudioManager>().playMusicOnStart = false;
  // Ground along the whole level, its top at world y = -9.
  std::string groups = "<objectgroup id=\"4\" name=\"physics\"><object id=\"50\" x=\"0\" y=\"288\" "
                       "width=\"4096\" height=\"64\"/></objectgroup>\n";
  groups += Group("player", Obj(kPlayerX, kPlayerY));
  if (withFinish) groups += Group("finish", Obj(kFinishX, kFinishY));
  return LoadGroups(groups, level);
}

// Rounds to the nearest frame instead of cutting off: 0.51 s is 30.6 frames and runs 31.
void HudScene::Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }

int HudScene::Played(const std::string& clipSuffix) {
  int n = 0;
  // The length is compared first, because for a name shorter than the suffix the unsigned
  // subtraction would wrap around.
  for (const std::string& c : static_cast<SilentAudioDevice&>(engine_.headlessAudio()).PlayedClips())
    if (c.size() >= clipSuffix.size() && c.compare(c.size() - clipSuffix.size(), clipSuffix.size(), clipSuffix) == 0)
      ++n;
  return n;
}

}  // namespace tr::game::testing
