/*
 * Both rules read the map's flag: raised starts the text, lowered abandons it, and an unset
 * `Level` does neither.
 */
#include "game/menus/LoadingText.h"

#include "engine/core/Reflection.h"
#include "game/progress/LevelSelectionLogic.h"

namespace tr::game {

void LoadingText::DeclareFields(FieldList<LoadingText>& f) {
  f.Inherit<LoadingScreen>();
  TR_FIELD(f, Level);
}

bool LoadingText::StartsNow() { return Level && Level->text; }

bool LoadingText::LoadAbandoned() const { return Level && !Level->text; }

}  // namespace tr::game
