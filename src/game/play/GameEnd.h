#pragma once
// Leaves a scene level for its end screen: clears every active object of the scene, then
// loads "GameOver" or "Win" in the background.
#include "engine/core/Behaviour.h"

namespace tr::game {

class GameEnd : public Behaviour {
 public:
  static constexpr const char* kGameOverScene = "GameOver";
  static constexpr const char* kWinScene = "Win";

  static void DeclareFields(FieldList<GameEnd>& f);
  void GameLose();
  void GameWin();
  // What both do, for any end scene (DoorWin too).
  static void ClearSceneAndLoad(Engine& engine, const char* sceneName);
};

}  // namespace tr::game
