/*
 * Asks the level's HUD first, through its registered handle, and searches the scene for a home
 * screen only when there is no HUD.
 */
#include "game/BackKey.h"

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "game/GameManager.h"
#include "game/menus/HomeManager.h"
#include "game/play/UIManager.h"

namespace tr::game {

bool HandleBackKey(Engine& engine) {
  if (UIManager* hud = GameManager::UIManager_.Get()) {
    // A registered HUD counts as taking the key whatever OnBackKey does, so the window never quits
    // from here during a level.
    hud->OnBackKey();
    return true;
  }
  if (HomeManager* home = engine.scene().FindObjectOfType<HomeManager>()) return home->OnBackKey();
  return false;
}

}  // namespace tr::game
