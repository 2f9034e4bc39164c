#include "game/menus/SceneControl.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void SceneControl::DeclareFields(FieldList<SceneControl>& f) {
  TR_FIELD(f, scene);
  TR_FIELD(f, story);
  TR_METHOD(f, LoadScene);
}

void SceneControl::Start() {
  // The qualifier is needed because the string member `scene` hides the inherited scene()
  // function.
  story = Component::scene().engine().prefs().GetInt(PrefKeys::Story, PrefDefaults::Story);
}

// The step is counted once however often the button is pressed before the next scene
// opens: a next scene that cannot be loaded (logged, naming it) leaves the player here,
// and pressing again must not count steps never taken.
void SceneControl::LoadScene() {
  Engine& engine = Component::scene().engine();
  if (!counted_) {
    counted_ = true;
    story += 1;
    engine.prefs().SetInt(PrefKeys::Story, story);
    engine.prefs().Flush();
  }
  engine.scenes().LoadScene(scene);
}

}  // namespace tr::game
