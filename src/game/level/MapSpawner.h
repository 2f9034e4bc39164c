#pragma once
// The spawn pass over a level map (private to the level loader): it walks the map's
// top-level elements in file order as the map loader read them, runs the handler the
// map-kinds table names for each group, places template copies and returns what it
// found. The handlers live in files by kind: MapSpawnerGroups.cpp (one template per
// object), MapSpawnerBlocks.cpp (blocks and the hidden bonus area), MapSpawnerEnemies.cpp
// (enemies and the sea).
#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "tiled/TmxDocument.h"
#include "tiled/TmxElement.h"

namespace tr {
class GameObject;
}

namespace tr::game {

class LevelLoad;
class MapKinds;
class SpawnObserver;
struct GroupKind;
struct Placement;

// The values a level keeps from its spawn pass (the level loader's fields of these names).
struct LevelValues {
  Vec3 spawnPlayerPosition;
  Vec3 fallPosition;
  Vec3 spawnPosition;
  Vec3 exitPosition;
  Vec3 firstEnemyObstacle;
  bool isSea = false;
  bool isCreateSea = false;
  std::string mapName;
};

// Something placed that stands with its feet on its point and must have ground under it:
// the player start, a checkpoint, the finish (the map checker looks at them).
struct StandPoint {
  std::string what;     // "the player start", "a checkpoint", "the finish"
  Vec3 feet;
  std::string element;  // as problems name it
  int line = 0;
};

struct SpawnResult {
  LevelValues values;    // the level's values after the pass
  bool complete = true;  // false: the pass stopped at a malformed element (logged and reported)
  int failedCopies = 0;  // template copies that could not be made, or (for an observer) logged errors when made
  std::vector<StandPoint> standPoints;  // checkpoints and the finish only when an observer listens
};

class MapSpawner {
 public:
  MapSpawner(const LevelLoad& level, const MapKinds& kinds, SpawnObserver* observer);
  // Walks the children of the map's root element (the map as the loader read it, with its
  // external tilesets). `start` holds the level's values before the pass: what the pass does
  // not find keeps its value (a second pass over the same level keeps the first one's sea,
  // and its points when the map has none).
  SpawnResult Run(const tiled::TmxDocument& map, const LevelValues& start);

 private:
  struct Stop {};  // thrown to end the pass; the error is logged before
  // Map pixels / 32, truncated towards zero on both sides of the origin; y flipped.
  struct TilePosition {
    int x = 0, y = 0;
    Vec3 World() const { return {static_cast<float>(x), static_cast<float>(y), 0}; }
  };

  void Walk(const tiled::TmxDocument& map);
  // Object groups of the table's names inside a group layer, which the pass does not walk.
  void NoteNestedGroups(tiled::TmxElement groupLayer, const std::string& topName);
  void AddStandPoint(const std::string& what, Vec3 feet, tiled::TmxElement element);
  void TilesetName(const tiled::TmxDocument& map, tiled::TmxElement tileset);
  TilePosition ReadPosition(tiled::TmxElement object);
  // A copy of the template at `at`; `where` is the element that asked for it, named when
  // the copy cannot be made.
  GameObject* Place(const Placement& what, Vec3 at, tiled::TmxElement where);

  void SingleTemplateGroup(tiled::TmxElement group, const GroupKind& kind);
  void DestroyableBlocks(tiled::TmxElement group, const GroupKind& kind);
  void BonusBlocks(tiled::TmxElement group, const GroupKind& kind);
  void HiddenBonusLevel(tiled::TmxElement group, const GroupKind& kind);
  void Enemies(tiled::TmxElement group);
  void CreateSea(const Placement& water, tiled::TmxElement where);

  // The value of a required attribute, or the pass stops naming it.
  std::string Required(tiled::TmxElement node, const char* attribute, const char* why);
  [[noreturn]] void Fail(tiled::TmxElement node, const std::string& reason);
  // Something the game accepts but a level designer almost certainly did not mean.
  void Notice(tiled::TmxElement node, const std::string& reason);
  std::string Describe(tiled::TmxElement node) const;

  const LevelLoad& level_;
  const MapKinds& kinds_;
  SpawnObserver* observer_;

  // The pass's own state.
  SpawnResult result_;
  float greatestObstacleX_ = 0;  // obstacles at tile x 0 or less never stop the camera
  std::string group_;            // name of the group being walked, for messages
  int playerObjects_ = 0;
  bool hiddenGroupSeen_ = false;
};

}  // namespace tr::game
