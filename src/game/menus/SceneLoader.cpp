/*
 * Supplies LoadingScreen with a press as the start signal and a stored level number as the target.
 */
#include "game/menus/SceneLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/PreferenceStore.h"
#include "game/menus/SceneNames.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void SceneLoader::DeclareFields(FieldList<SceneLoader>& f) {
  f.Inherit<LoadingScreen>();
  TR_FIELD(f, levelx);
}

bool SceneLoader::StartsNow() { return Input::Of(scene().engine()).Pointer().down; }

std::string SceneLoader::SceneToLoad() {
  // Read before the wait, so a later change does not alter the target; a stored 3 gives "LV3".
  levelx = scene().engine().prefs().GetInt(PrefKeys::LEVEL, PrefDefaults::LEVEL);
  return SceneNames::SceneLevel(levelx);
}

}  // namespace tr::game
