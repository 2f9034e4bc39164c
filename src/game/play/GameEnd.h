#pragma once
// Leaves a scene level for its end screen: clears every active object of the scene, then
// loads "GameOver" or "Win" in the background. A win marks the level finished on the map.
#include "engine/core/Behaviour.h"

namespace tr::game {

class GameEnd : public Behaviour {
 public:
  static constexpr const char* kGameOverScene = "GameOver";
  static constexpr const char* kWinScene = "Win";

  static void DeclareFields(FieldList<GameEnd>& f);
  void GameLose();
  void GameWin();
  static constexpr int kWinStars = 3;

  // What both do, for any end scene (DoorWin too). On the way to "Win" from a scene level
  // ("LV" + n), level n is recorded finished with kWinStars (Data::SaveData).
  static void ClearSceneAndLoad(Engine& engine, const char* sceneName);

 private:
  static void RecordWin(Engine& engine);
};

}  // namespace tr::game
