/*
 * Lists the fields of one map icon's record for reflection, including the nested sprite settings
 * and the two fold flags for the editor.
 */
#include "game/progress/LevelList.h"

#include "engine/core/Reflection.h"
#include "engine/core/components/SpriteRenderer.h"

namespace tr::game {

void LevelList::DeclareFields(FieldList<LevelList>& f) {
  TR_FIELD(f, LevelObject);
  TR_FIELD(f, Stats);
  TR_FIELD(f, LevelIndex);
  TR_FIELD(f, unlocked);
  TR_FIELD(f, isFinished);
  TR_FIELD(f, starsCount);
  TR_FIELD(f, levelSettings);
  TR_FIELD(f, expandLevelList);
  TR_FIELD(f, expandLevelSettings);
}

}  // namespace tr::game
