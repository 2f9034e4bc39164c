/*
 * Funnels both endings into one static helper that clears first and loads second.
 */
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

// Takes the engine as an argument, so nothing is read from the calling component after the clear,
// which may destroy it.
void GameEnd::ClearSceneAndLoad(Engine& engine, const char* sceneName) {
  engine.scenes().DestroyAllActiveObjects();
  engine.scenes().LoadSceneAsync(sceneName);
}

}  // namespace tr::game
