/*
 * Hands the scene change to the scene manager at start and keeps no handle on the running load.
 */
#include "game/menus/LoadLevel.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/menus/SceneNames.h"

namespace tr::game {

void LoadLevel::DeclareFields(FieldList<LoadLevel>&) {}

void LoadLevel::Start() { scene().engine().scenes().LoadSceneAsync(SceneNames::SelectLevel); }

}  // namespace tr::game
