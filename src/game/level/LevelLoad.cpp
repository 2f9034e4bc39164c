#include "game/level/LevelLoad.h"

#include <chrono>

#include "engine/core/Engine.h"
#include "engine/core/EngineSlot.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/level/Footing.h"
#include "game/level/MapKinds.h"
#include "game/level/MapSpawner.h"
#include "game/level/SpawnObserver.h"
#include "kit/Trap.h"
#include "tiled/TmxMap.h"

namespace tr::game {

namespace {
// What the map checker and tests hand an engine's level starts.
struct EngineLevelStart {
  std::optional<LevelLoad::ExternalMap> externalMap;
  SpawnObserver* observer = nullptr;
};
const EngineSlot<EngineLevelStart> levelStart;

// A map loader error as a problem of the level start, in the file it is in (the map, or a
// tileset or template file it uses).
SpawnProblem LoaderProblem(const tiled::TmxError& e, const std::string& mapLabel) {
  return {e.Element().empty() ? std::string("map") : "<" + e.Element() + ">",
          e.Line(),
          e.Reason(),
          true,
          true,
          e.File() == mapLabel ? std::string() : e.File()};
}
}  // namespace

void LevelLoad::UseExternalMap(Engine& engine, std::optional<ExternalMap> map) {
  levelStart.Of(engine).externalMap = std::move(map);
}
void LevelLoad::SetObserver(Engine& engine, SpawnObserver* observer) { levelStart.Of(engine).observer = observer; }
SpawnObserver* LevelLoad::Observer(Engine& engine) { return levelStart.Of(engine).observer; }

LevelLoad::LevelLoad()
    : MapsPath("Maps"),
      tileObjectEllipsePrecision(16),
      clipperArcTolerance(0.25),
      clipperMiterLimit(2.0),
      clipperJoinType(ClipperJoinType::Round) {}

LevelLoad::~LevelLoad() = default;

void LevelLoad::DeclareFields(FieldList<LevelLoad>& f) {
  TR_FIELD(f, coinPre);
  TR_FIELD(f, playerPre);
  TR_FIELD(f, bonusBlockPre);
  TR_FIELD(f, checkPointPre);
  TR_FIELD(f, destroyableBlockPre);
  TR_FIELD(f, finishPre);
  TR_FIELD(f, hidenBlockPre);
  TR_FIELD(f, enemyObstacle);
  TR_FIELD(f, verticalMovingPlatform);
  TR_FIELD(f, horizontalMovingPlatform);
  TR_FIELD(f, zigzagMovingPlatform);
  TR_FIELD(f, gravityPlatform);
  TR_FIELD(f, trampOlinePre);
  TR_FIELD(f, standDestroyPre);
  TR_FIELD(f, beetlePre);
  TR_FIELD(f, snailPre);
  TR_FIELD(f, frogPre);
  TR_FIELD(f, vBird);
  TR_FIELD(f, cactusPre);
  TR_FIELD(f, fishSeaPre);
  TR_FIELD(f, crabPre);
  TR_FIELD(f, octoPre);
  TR_FIELD(f, birdPre);
  TR_FIELD(f, fireballPre);
  TR_FIELD(f, sawPre);
  TR_FIELD(f, chainPre);
  TR_FIELD(f, skeletonPre1);
  TR_FIELD(f, skeletonPre2);
  TR_FIELD(f, skeletonPre3);
  TR_FIELD(f, skeletonPre4);
  TR_FIELD(f, spiderPre);
  TR_FIELD(f, turtlePre);
  TR_FIELD(f, ffishPre);
  TR_FIELD(f, hedgehogPre);
  TR_FIELD(f, waterTemplate);
  TR_FIELD(f, defaultMaterial);
  TR_FIELD(f, sortingOrder);
  // Map_ and TiledMap are run-time state (the whole map text and the loader): not data.
  TR_FIELD(f, MapsPath);
  TR_FIELD(f, tileObjectEllipsePrecision);
  TR_FIELD(f, simpleTileObjectCalculation);
  TR_FIELD(f, clipperArcTolerance);
  TR_FIELD(f, clipperMiterLimit);
  TR_ENUM(f, clipperJoinType, "square", "round", "miter");
  TR_ENUM(f, clipperEndType, "closedPolygon", "closedLine", "openButt", "openSquare", "openRound");
  TR_FIELD(f, clipperDeltaOffset);
  TR_FIELD(f, fallPosition);
  TR_FIELD(f, spawnPosition);
  TR_FIELD(f, spawnPlayerPosition);
  TR_FIELD(f, exitPosition);
  TR_FIELD(f, firstEnemyObstacle);
  TR_FIELD(f, isSea);
  TR_FIELD(f, isCreateSea);
  TR_FIELD(f, mapName);
  TR_FIELD(f, levelIndex);
}

void LevelLoad::Awake() {
  GameManager::_levelLoad = this;
  isCreateSea = false;
  isSea = false;
  mapName.clear();
  Engine& engine = scene().engine();
  levelIndex = engine.prefs().GetInt("CurrentLevel", 0);
  if (const auto& external = levelStart.Of(engine).externalMap) {
    Map_ = external->text;
    tilesetFolder_ = external->folder;
    resourceRoot_ = external->root.empty() ? external->folder : external->root;
    mapLabel_ = external->label;
  } else {
    mapLabel_ = "Level" + std::to_string(levelIndex);
    Map_ = engine.resources().LoadText(mapLabel_).value_or(std::string());
    tilesetFolder_ = engine.resources().Resolve("Resources/" + MapsPath).value_or(std::filesystem::path());
    // A shipped map may reach anything in the asset folder, nothing outside it.
    resourceRoot_ = engine.resources().assetFolder();
  }
  LoadMap();
}

void LevelLoad::LoadMap() {
  UnloadCurrentMap();
  loadFailed_ = false;
  tiled::TmxMapOptions options;
  options.resourceFolder = tilesetFolder_;
  options.projectRoot = resourceRoot_;
  options.fileName = mapLabel_;
  options.assetFolder = scene().engine().resources().assetFolder();
  options.material = defaultMaterial;
  options.sortingOrder = sortingOrder;
  tiled::TmxLoaderSettings& c = options.colliders;
  c.tileObjectEllipsePrecision = tileObjectEllipsePrecision;
  c.simpleTileObjectCalculation = simpleTileObjectCalculation;
  c.clipperArcTolerance = clipperArcTolerance;
  c.clipperMiterLimit = clipperMiterLimit;
  c.clipperJoinType = clipperJoinType;
  c.clipperEndType = clipperEndType;
  c.clipperDeltaOffset = clipperDeltaOffset;
  c.colliderLayer = GameNames::kPlatformsLayer;  // the map's terrain
  TiledMap = std::make_unique<tiled::TmxMap>(Map_, gameObject(), options);
  if (SpawnObserver* observer = Observer(scene().engine())) {
    observer->OnPhase("map read", TiledMap->ReadSeconds());
    observer->OnPhase("tile meshes", TiledMap->TileMeshSeconds());
  }
  if (!TiledMap->IsLoaded()) {
    loadFailed_ = true;
    if (SpawnObserver* observer = Observer(scene().engine()))
      for (const tiled::TmxError& e : TiledMap->Errors()) observer->OnProblem(LoaderProblem(e, mapLabel_));
    return;
  }
  NoteGrid(*TiledMap->Document());
  OnMapLoaded(*TiledMap);
}

// The game plays its levels on square cells. A map drawn on another grid still starts: its
// tiles are drawn where Tiled shows them, while the spawner and the colliders read objects by
// their x and y in map pixels as on any level (Tiled keeps an isometric map's objects in
// grid units, so there they do not line up with the tiles). The designer is told so.
void LevelLoad::NoteGrid(const tiled::TmxDocument& map) const {
  if (map.orientation == "orthogonal") return;
  const std::string text = "the map is " + map.orientation +
                           ": the game lays its levels out orthogonally, so its objects and colliders are placed "
                           "by their x and y as on square cells; its tiles are drawn where Tiled shows them";
  Log::Warning(mapLabel_ + ": " + text);
  if (SpawnObserver* observer = Observer(scene().engine()))
    observer->OnProblem({"<map>", map.Root() ? map.Root().Line() : 0, text, false, false, {}});
}

void LevelLoad::UnloadCurrentMap() {
  // Collect first: destroying while walking the child list would skip siblings.
  std::vector<GameObject*> children;
  for (Transform* child : transform().children()) children.push_back(&child->gameObject());
  for (GameObject* child : children) Destroy(*child);
  if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) Destroy(*mesh);
}

void LevelLoad::OnMapLoaded(tiled::TmxMap& map) {
  SpawnObserver* observer = Observer(scene().engine());
  using Clock = std::chrono::steady_clock;
  Clock::time_point phaseStart = Clock::now();
  auto phase = [&](const char* name) {
    Clock::time_point now = Clock::now();
    if (observer) observer->OnPhase(name, std::chrono::duration<double>(now - phaseStart).count());
    phaseStart = now;
  };
  // Terrain, then the deadly "trap" colliders; either layer may be missing (the loader warns).
  // Built as one batch: each collider joins the physics once, with its outline, layer and
  // trap marker all set, instead of first empty and then again at the level's first query.
  scene().BeginBuild();
  for (const char* layer : {"physics", "trap"}) {
    size_t errorsBefore = map.Errors().size();
    GameObject* group = map.GenerateColliders(layer);
    // The character dies on entering a collider whose object carries the trap marker. It
    // must be able to enter: on the terrain's layer the controller would stand on a trap
    // and stop against it like a wall, so traps move to a layer no controller stands on.
    if (group && std::string_view(layer) == "trap") {
      const int trapLayer = LayerTable::Of(scene().engine()).NameToLayer(GameNames::kDefaultLayer);
      for (Transform* child : group->transform().children()) {
        child->gameObject().AddComponent<kit::Trap>();
        if (trapLayer >= 0) child->gameObject().SetLayer(trapLayer);
      }
    }
    if (observer)
      observer->OnColliders(layer, group ? static_cast<int>(group->GetComponentsInChildren<Collider2D>(true).size()) : 0);
    // A layer whose colliders cannot be built leaves the level without its terrain: the
    // start has failed, though the spawner still runs so the checker lists everything.
    if (map.Errors().size() > errorsBefore) {
      loadFailed_ = true;
      if (observer)
        for (size_t i = errorsBefore; i < map.Errors().size(); ++i)
          observer->OnProblem(LoaderProblem(map.Errors()[i], mapLabel_));
    }
  }
  scene().EndBuild();

  phase("terrain colliders");
  Engine& engine = scene().engine();
  std::optional<MapKinds> kinds;
  try {
    std::optional<std::string> table = engine.resources().ReadFile(MapKinds::kFile);
    std::string file = (engine.resources().assetFolder() / MapKinds::kFile).generic_string();
    if (!table) throw MapKindsError(file, "", "cannot be read; it says what the map's groups and enemy kinds place");
    kinds = MapKinds::Read(*table, file, *this, engine.templates());
  } catch (const MapKindsError& e) {
    Log::Error(std::string(e.what()) + "; no object of the map is placed");
    loadFailed_ = true;
    // Not in the map: the problem names the table's file and entry.
    if (observer) observer->OnProblem({e.Entry(), e.Line(), e.Reason(), true, true, e.File()});
    return;
  }

  phase("map-kinds table");
  MapSpawner spawner(*this, *kinds, observer);
  SpawnResult result = spawner.Run(*map.Document(), LevelValues{spawnPlayerPosition, fallPosition, spawnPosition,
                                                                       exitPosition, firstEnemyObstacle, isSea,
                                                                       isCreateSea, mapName});
  const LevelValues& found = result.values;
  spawnPlayerPosition = found.spawnPlayerPosition;
  fallPosition = found.fallPosition;
  spawnPosition = found.spawnPosition;
  exitPosition = found.exitPosition;
  firstEnemyObstacle = found.firstEnemyObstacle;
  isSea = found.isSea;
  isCreateSea = found.isCreateSea;
  mapName = found.mapName;
  if (!result.complete || result.failedCopies > 0) loadFailed_ = true;
  phase("spawn pass");
  if (observer) ReviewMap(map, result, *observer);
}

// What the game would choose silently, for the map checker: a second terrain layer of the
// same name is ignored, and the player start, a checkpoint or the finish in the air or
// inside the ground makes a level unwinnable or odd.
void LevelLoad::ReviewMap(const tiled::TmxMap& map, const SpawnResult& result, SpawnObserver& observer) const {
  const tiled::TmxDocument& doc = *map.Document();
  for (const char* layer : {"physics", "trap"}) {
    int seen = 0;
    for (const tiled::FlatLayer& f : tiled::FlattenLayers(doc))
      if (f.layer->kind == tiled::LayerKind::Object && f.layer->name == layer && ++seen > 1)
        observer.OnProblem({"<objectgroup name=\"" + std::string(layer) + "\">", f.layer->line,
                            std::string("a second \"") + layer + "\" layer: only the first one's colliders are built",
                            false, false, {}});
  }
  // Without terrain the missing layer is the news; with one that could not be built, its error.
  if (!doc.FindLayer("physics")) return;
  std::vector<tiled::ObjectColliders> terrain;
  try {
    terrain = map.ColliderOutlines("physics");
  } catch (const tiled::TmxError&) {
    return;
  }
  for (const StandPoint& p : result.standPoints) {
    Footing footing = FootingAt(terrain, p.feet);
    if (footing == Footing::InTheAir)
      observer.OnProblem({p.element, p.line, p.what + " stands in the air: no \"physics\" ground under its point",
                          false, false, {}});
    if (footing == Footing::InsideGround)
      observer.OnProblem({p.element, p.line, p.what + " stands inside the ground of the \"physics\" layer", false,
                          false, {}});
  }
}

}  // namespace tr::game
