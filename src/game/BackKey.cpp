#include "game/BackKey.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/GameManager.h"
#include "game/menus/HomeManager.h"
#include "game/menus/SceneNames.h"
#include "game/play/UIManager.h"

namespace tr::game {

namespace {
// The screens reached from the menu, from which back leads to the menu again.
bool StepsBackToTheMenu(const std::string& scene) {
  for (const char* name : {SceneNames::Home, SceneNames::SelectLevel, SceneNames::Story1, SceneNames::Story2, SceneNames::Shop,
                           SceneNames::Win, SceneNames::GameOver})
    if (scene == name) return true;
  return false;
}
}  // namespace

bool HandleBackKey(Engine& engine) {
  if (UIManager* hud = GameManager::UIManager_.Get()) {
    hud->OnBackKey();
    return true;
  }
  if (HomeManager* home = engine.scene().FindObjectOfType<HomeManager>(); home && home->OnBackKey()) return true;
  if (StepsBackToTheMenu(engine.scene().name())) return engine.scenes().LoadScene(SceneNames::MyHome);
  return false;
}

}  // namespace tr::game
