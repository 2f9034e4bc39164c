/*
 * Supplies only the target scene; the text, wait and load run in LoadingScreen.
 */
#include "game/menus/LoadMenu.h"

#include "engine/core/Reflection.h"
#include "game/menus/SceneNames.h"

namespace tr::game {

void LoadMenu::DeclareFields(FieldList<LoadMenu>& f) { f.Inherit<LoadingScreen>(); }

std::string LoadMenu::SceneToLoad() { return SceneNames::MyHome; }

}  // namespace tr::game
