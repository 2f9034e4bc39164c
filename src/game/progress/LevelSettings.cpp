/*
 * Lists the five sprite names of a level icon for reflection; LevelList holds them as its
 * levelSettings.
 */
#include "game/progress/LevelSettings.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void LevelSettings::DeclareFields(FieldList<LevelSettings>& f) {
  TR_FIELD(f, LevelUnlocked);
  TR_FIELD(f, LevelLocked);
  TR_FIELD(f, OneStar);
  TR_FIELD(f, TwoStars);
  TR_FIELD(f, ThreeStars);
}

}  // namespace tr::game
