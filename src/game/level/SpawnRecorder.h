#pragma once
// A SpawnObserver that keeps what it hears, in order: the map checker reports from it,
// and tests read it.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/level/SpawnObserver.h"

namespace tr::game {

class SpawnRecorder : public SpawnObserver {
 public:
  struct Placed {
    std::string field;  // how the map-kinds table names its template (a LevelLoad field, or the template's name)
    Ref<GameObject> object;
  };
  std::vector<Placed> placed;
  std::vector<SpawnProblem> problems;
  std::vector<std::pair<std::string, int>> colliders;  // object layer, colliders built
  std::vector<std::pair<std::string, double>> phases;  // level start phase, seconds

  void OnPlaced(const std::string& field, GameObject& o) override { placed.push_back({field, &o}); }
  void OnProblem(const SpawnProblem& p) override { problems.push_back(p); }
  void OnColliders(const std::string& layer, int n) override { colliders.emplace_back(layer, n); }
  void OnPhase(const std::string& phase, double seconds) override { phases.emplace_back(phase, seconds); }
};

}  // namespace tr::game
