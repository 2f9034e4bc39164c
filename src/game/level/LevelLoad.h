#pragma once
// The level loader of the level scene. At creation it reads the number of the level to
// play, loads that level's Tiled map, lets the map loader build the tiles under its own
// object and then places every object of the map (OnMapLoaded: the terrain colliders and
// the spawn pass, which the map-kinds table drives). It keeps the positions and flags the
// spawn pass found for the rest of the level.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"
#include "tiled/TmxLoaderSettings.h"

namespace tr::tiled {
class TmxMap;
struct TmxDocument;
}

namespace tr::game {

class SpawnObserver;
struct SpawnResult;

class LevelLoad : public Behaviour {
 public:
  using ClipperJoinType = tiled::ClipperJoinType;
  using ClipperEndType = tiled::ClipperEndType;

  LevelLoad();
  ~LevelLoad() override;

  // Templates of everything a level can contain (set in the level scene). The map-kinds
  // table (config/map-kinds.json) names these fields as the "slots" groups and enemy
  // kinds are placed from.
  TemplateRef coinPre;
  Ref<GameObject> playerPre;  // the player already in the scene: moved to the start, never copied
  TemplateRef bonusBlockPre;  // declared for the scene's sake; bonus blocks use destroyableBlockPre
  TemplateRef checkPointPre;
  TemplateRef destroyableBlockPre;
  TemplateRef finishPre;
  TemplateRef hidenBlockPre;
  TemplateRef enemyObstacle;
  TemplateRef verticalMovingPlatform, horizontalMovingPlatform, zigzagMovingPlatform, gravityPlatform;
  TemplateRef trampOlinePre, standDestroyPre;
  TemplateRef beetlePre, snailPre, frogPre, vBird, cactusPre, fishSeaPre, crabPre, octoPre, birdPre, fireballPre,
      sawPre, chainPre, skeletonPre1, skeletonPre2, skeletonPre3, skeletonPre4, spiderPre, turtlePre, ffishPre,
      hedgehogPre;
  TemplateRef waterTemplate;
  Color defaultMaterial;  // tint of the map's tiles
  int sortingOrder = 0;   // base drawing order of the map's tiles

  std::string Map_;                        // the map text of the level being played
  std::unique_ptr<tiled::TmxMap> TiledMap;  // the map loader's map
  std::string MapsPath;                    // resource folder of the tileset images
  int tileObjectEllipsePrecision;
  bool simpleTileObjectCalculation = false;
  double clipperArcTolerance;
  double clipperMiterLimit;
  ClipperJoinType clipperJoinType;
  ClipperEndType clipperEndType = ClipperEndType::ClosedPolygon;
  float clipperDeltaOffset = 0;

  // Recorded from the spawn pass.
  Vec3 fallPosition;
  Vec3 spawnPosition;
  Vec3 spawnPlayerPosition;
  Vec3 exitPosition;
  Vec3 firstEnemyObstacle;
  bool isSea = false;
  bool isCreateSea = false;
  std::string mapName;  // the tileset image, e.g. "Tileset_1.png"
  int levelIndex = 0;

  static void DeclareFields(FieldList<LevelLoad>& f);

  void Awake() override;  // the creation step
  void LoadMap();
  void UnloadCurrentMap();
  // Runs once the map is built (LoadMap calls it after the map loader returns): the terrain
  // colliders of "physics" and "trap", then the spawn pass.
  void OnMapLoaded(tiled::TmxMap& map);

  // The name of the map file for messages (the resource name, or the file the map
  // checker was given).
  const std::string& MapLabel() const { return mapLabel_; }
  // True when the loader could not build the map or the spawn pass stopped on an error.
  bool LoadFailed() const { return loadFailed_; }

  // A map given from outside instead of the level's resource (the map checker, tests):
  // while one is set on an engine, the creation steps of its level loaders use its text
  // and resolve its tilesets from its folder, inside its resource root only.
  struct ExternalMap {
    std::string text;
    std::filesystem::path folder;  // where the map's references start
    std::string label;             // names the map in messages
    std::filesystem::path root;    // the files it may read lie inside (empty: `folder`)
  };
  static void UseExternalMap(Engine& engine, std::optional<ExternalMap> map);
  // Told about every placed object and every problem of the engine's maps (the checker).
  static void SetObserver(Engine& engine, SpawnObserver* observer);
  static SpawnObserver* Observer(Engine& engine);

 private:
  void ReviewMap(const tiled::TmxMap& map, const SpawnResult& result, SpawnObserver& observer) const;
  void NoteGrid(const tiled::TmxDocument& map) const;

  std::filesystem::path tilesetFolder_;
  std::filesystem::path resourceRoot_;
  std::string mapLabel_;
  bool loadFailed_ = false;
};

}  // namespace tr::game
