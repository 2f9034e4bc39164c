#include "game/play/GameEnd.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace tr::game {

void GameEnd::DeclareFields(FieldList<GameEnd>& f) {
  TR_METHOD(f, GameLose);
  TR_METHOD(f, GameWin);
}

void GameEnd::GameLose() { ClearSceneAndLoad(scene().engine(), kGameOverScene); }
void GameEnd::GameWin() { ClearSceneAndLoad(scene().engine(), kWinScene); }

// The level is cleared only once its end scene is on its way: an end scene that is not
// in the game is logged (naming it) and the level goes on rather than leaving the
// player on an empty screen.
void GameEnd::ClearSceneAndLoad(Engine& engine, const char* sceneName) {
  if (!engine.scenes().LoadSceneAsync(sceneName)) return;
  engine.scenes().DestroyAllActiveObjects();
}

}  // namespace tr::game
