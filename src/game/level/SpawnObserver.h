#pragma once
// What the map checker wants to hear from a level start: every object the spawner
// placed (with the map-kinds table's name for its template: a LevelLoad field or a
// template name), every problem of the map with the element and its line, and the
// colliders the map loader built per object layer.
#include <string>

namespace tr {
class GameObject;
}

namespace tr::game {

struct SpawnProblem {
  std::string element;  // e.g. `<object id="7">` in group "coins"
  int line = 0;         // 1-based line in `file`, 0 when unknown
  std::string reason;
  bool stopsPass = false;  // the spawn pass (or the map build) ended here
  bool failsStart = false;  // the level start failed (a stop, or something the level lacks)
  std::string file;         // the file it is in when not the map: a tileset, a template, the map-kinds table
};

class SpawnObserver {
 public:
  virtual ~SpawnObserver() = default;
  virtual void OnPlaced(const std::string& templateField, GameObject& placed) = 0;
  virtual void OnProblem(const SpawnProblem& problem) = 0;
  virtual void OnColliders(const std::string& layerName, int count) = 0;
  // The time one phase of the level start took, in the order they run.
  virtual void OnPhase(const std::string& phase, double seconds) {}
};

}  // namespace tr::game
