#pragma once
// One level icon of the scene levels' map, as the scene sets it up: the icon and its star
// badge, the scene level it opens, and whether it is open, finished and with how many
// stars (the store's values replace the last two when it has them).
#include "engine/core/Ref.h"
#include "game/progress/LevelSettings.h"

namespace tr {
class SpriteRenderer;
}

namespace tr::game {

struct LevelList {
  Ref<SpriteRenderer> LevelObject;  // the icon; a tap inside its bounds opens the level
  Ref<SpriteRenderer> Stats;        // the star badge, shown only while the level is open
  int LevelIndex = 0;               // the number in the level's keys and scene name ("LV" + it)
  bool unlocked = false;
  bool isFinished = false;
  int starsCount = 0;
  LevelSettings levelSettings;
  // How a scene editor shows the record folded out; the game never reads them.
  bool expandLevelList = true;
  bool expandLevelSettings = true;

  static void DeclareFields(FieldList<LevelList>& f);
};

}  // namespace tr::game
