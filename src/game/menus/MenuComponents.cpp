#include "game/menus/MenuComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "game/menus/LoadLevel.h"
#include "game/menus/LoadMenu.h"
#include "game/menus/LoadNewScene.h"
#include "game/menus/LoadScene.h"
#include "game/menus/LoadingText.h"
#include "game/menus/SceneControl.h"
#include "game/menus/SceneLoader.h"
#include "game/menus/WinControl.h"
#include "game/progress/CameraControls.h"
#include "game/progress/LevelSelectionLogic.h"

namespace tr::game {

void RegisterMenuComponents() {
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, LoadMenu);
  TR_REGISTER_COMPONENT(r, LoadScene);
  TR_REGISTER_COMPONENT(r, SceneLoader);
  TR_REGISTER_COMPONENT(r, LoadingText);
  TR_REGISTER_COMPONENT(r, LoadLevel);
  TR_REGISTER_COMPONENT(r, LoadNewScene);
  TR_REGISTER_COMPONENT(r, SceneControl);
  TR_REGISTER_COMPONENT(r, WinControl);
  // The scene levels' map belongs to the progression but only this flow uses it.
  TR_REGISTER_COMPONENT(r, LevelSelectionLogic);
  TR_REGISTER_COMPONENT(r, CameraControls);
}

}  // namespace tr::game
