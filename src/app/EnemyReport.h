#pragma once
// The enemies and hazards of the level for the play report: every copy of a template the
// map-kinds table places for the "enemies" group, found among the scene's root objects.
// Those still in play are listed (dying ones too, as not alive); kills counts every one
// that has died, in play or already switched off.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace tr {
class Engine;
}

namespace tr::app {

struct EnemyEntry {
  std::string templ;  // the template's name
  Vec3 position;
  bool alive = true;
  std::string state;  // a shell's state, "dead" while dying, empty for the others alive
};

struct EnemyTally {
  std::vector<EnemyEntry> enemies;  // in scene order
  int kills = 0;
};

EnemyTally TallyEnemies(Engine& engine);

// The report's "enemies" list: {"template", "position", "alive", "state"} each, the state
// null for the living that are not shells.
nlohmann::ordered_json EnemiesJson(const EnemyTally& tally);
// "enemies 12 in play, 10 alive, kills 3", then a line per enemy.
std::string EnemiesText(const EnemyTally& tally);

}  // namespace tr::app
