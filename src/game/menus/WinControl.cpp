#include "game/menus/WinControl.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "game/menus/SceneNames.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void WinControl::DeclareFields(FieldList<WinControl>& f) { TR_METHOD(f, Tolevelselect); }

// One win moves "LEVEL" on once, however often the button is pressed: if the map cannot
// be loaded (logged) the player stays here, and pressing again must not skip levels.
void WinControl::Tolevelselect() {
  Engine& engine = scene().engine();
  PreferenceStore& prefs = engine.prefs();
  if (!counted_) {
    counted_ = true;
    const int level = prefs.GetInt(PrefKeys::LEVEL, PrefDefaults::LEVEL);
    prefs.SetInt(PrefKeys::LEVEL, level < kLastSceneLevel ? level + 1 : level);
    prefs.Flush();
  }
  engine.scenes().LoadScene(SceneNames::SelectLevelBuildIndex);
}

}  // namespace tr::game
