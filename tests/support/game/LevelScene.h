#pragma once
// A headless "Game" scene built from a small map text, as a level start builds it: the
// real scene and templates, "CurrentLevel" in the engine's in-memory store, and a
// recorder of what the spawner placed and what it found wrong.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vec.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/level/LevelLoad.h"
#include "support/game/GameTest.h"
#include "support/game/MapText.h"

namespace tr::game::testing {

class LevelScene : public GameTest {
 protected:
  // Builds the "Game" scene around the map text as level `level`; false when the scene
  // did not build (the test fails then).
  bool Load(const std::string& mapText, int level = 1);
  bool LoadGroups(const std::string& groups, int level = 1) { return Load(MapText(groups), level); }

  LevelLoad& Level();
  // Positions of the copies of one LevelLoad template field, in placing order.
  std::vector<Vec3> At(const std::string& field) const;
  size_t Count(const std::string& field) const { return At(field).size(); }
  std::vector<GameObject*> Objects(const std::string& field) const;
};

}  // namespace tr::game::testing
