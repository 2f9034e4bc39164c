/*
 * Loads a map with the recorder listening, then answers from the recorder's list what was placed
 * for a template field. Entries whose object reference is empty are skipped, so positions and
 * objects match one to one.
 */
#include "support/game/LevelScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/GameManager.h"
#include "game/level/LevelLoad.h"

namespace tr::game::testing {

bool LevelScene::Load(const std::string& mapText, int level) {
  ::testing::AssertionResult built = LoadMapScene(mapText, level, /*record=*/true);
  // EXPECT marks the test as failed but does not stop it, so the caller has to check the result
  // before using the level.
  EXPECT_TRUE(built);
  return built;
}

LevelLoad& LevelScene::Level() { return *GameManager::_levelLoad.Get(); }

std::vector<Vec3> LevelScene::At(const std::string& field) const {
  std::vector<Vec3> out;
  // Positions are read at the time of the call: an object that has moved since it was placed is
  // reported where it is now.
  for (const auto& p : recorder_.placed)
    if (p.field == field && p.object) out.push_back(p.object->transform().position());
  return out;
}

std::vector<GameObject*> LevelScene::Objects(const std::string& field) const {
  std::vector<GameObject*> out;
  for (const auto& p : recorder_.placed)
    if (p.field == field && p.object) out.push_back(p.object.Get());
  return out;
}

}  // namespace tr::game::testing
