#include "game/menus/LoadNewScene.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "game/menus/SceneNames.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void LoadNewScene::DeclareFields(FieldList<LoadNewScene>& f) {
  TR_FIELD(f, story);
  TR_METHOD(f, UpgradeRoom);
  TR_METHOD(f, Tolevelselect);
  TR_METHOD(f, LoadAnyScene);
}

void LoadNewScene::Start() { story = scene().engine().prefs().GetInt(PrefKeys::Story, PrefDefaults::Story); }

void LoadNewScene::UpgradeRoom() { LoadAnyScene(SceneNames::Shop); }

void LoadNewScene::Tolevelselect() { LoadAnyScene(story > 1 ? SceneNames::SelectLevel : SceneNames::Story1); }

// A scene that is not in the game is logged by the scene manager, naming it; this menu stays.
void LoadNewScene::LoadAnyScene(const std::string& name) { scene().engine().scenes().LoadScene(name); }

}  // namespace tr::game
