#include "game/play/GameEnd.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/menus/SceneNames.h"
#include "game/progress/Data.h"

namespace tr::game {

void GameEnd::DeclareFields(FieldList<GameEnd>& f) {
  TR_METHOD(f, GameLose);
  TR_METHOD(f, GameWin);
}

void GameEnd::GameLose() { ClearSceneAndLoad(scene().engine(), kGameOverScene); }
void GameEnd::GameWin() { ClearSceneAndLoad(scene().engine(), kWinScene); }

namespace {

// The scene level's number from its scene name ("LV" + n), or -1 for any other scene.
int SceneLevelNumber(const std::string& name) {
  const std::string prefix = SceneNames::SceneLevelPrefix;
  if (name.size() <= prefix.size() || name.size() > prefix.size() + 6 || name.compare(0, prefix.size(), prefix) != 0)
    return -1;
  int n = 0;
  for (size_t i = prefix.size(); i < name.size(); ++i) {
    if (name[i] < '0' || name[i] > '9') return -1;
    n = n * 10 + (name[i] - '0');
  }
  return n;
}

}  // namespace

// A won scene level is finished on the map, which then opens the level after it: nothing
// else records which level was won (the win screen raises "LEVEL", the level to load,
// but the map reads each level's finished flag). Scene levels have no grade of their own,
// so a win is the full star count.
void GameEnd::RecordWin(Engine& engine) {
  const int n = SceneLevelNumber(engine.scene().name());
  if (n >= 0) Data::SaveData(engine.prefs(), n, true, kWinStars);
}

// The level is cleared only once its end scene is on its way: an end scene that is not
// in the game is logged (naming it) and the level goes on rather than leaving the
// player on an empty screen.
void GameEnd::ClearSceneAndLoad(Engine& engine, const char* sceneName) {
  if (!engine.scenes().LoadSceneAsync(sceneName)) return;
  if (std::string(sceneName) == kWinScene) RecordWin(engine);
  engine.scenes().DestroyAllActiveObjects();
}

}  // namespace tr::game
