#include "game/level/LevelLoad.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameManager.h"
#include "game/level/MapSpawner.h"
#include "game/level/SpawnObserver.h"
#include "tiled/TmxMap.h"

namespace tr::game {

namespace {
std::optional<LevelLoad::ExternalMap>& External() {
  static std::optional<LevelLoad::ExternalMap> map;
  return map;
}
SpawnObserver*& ObserverSlot() {
  static SpawnObserver* observer = nullptr;
  return observer;
}

// The loader's "file:12: <layer>: reason" as element, line and reason.
SpawnProblem LoaderProblem(const std::string& message) {
  SpawnProblem p{"map", 0, message, true};
  size_t colon = message.find(':');
  if (colon == std::string::npos) return p;
  p.line = std::atoi(message.c_str() + colon + 1);
  size_t open = message.find(": <", colon), close = message.find(">: ", colon);
  if (open != std::string::npos && close != std::string::npos && close > open) {
    p.element = message.substr(open + 2, close - open - 1);
    p.reason = message.substr(close + 3);
  }
  return p;
}
}  // namespace

void LevelLoad::UseExternalMap(std::optional<ExternalMap> map) { External() = std::move(map); }
void LevelLoad::SetObserver(SpawnObserver* observer) { ObserverSlot() = observer; }
SpawnObserver* LevelLoad::Observer() { return ObserverSlot(); }

LevelLoad::LevelLoad()
    : MapsPath("Maps"),
      tileObjectEllipsePrecision(16),
      clipperArcTolerance(0.25),
      clipperMiterLimit(2.0),
      clipperJoinType(ClipperJoinType::Round) {}

LevelLoad::~LevelLoad() = default;

void LevelLoad::DeclareFields(FieldList<LevelLoad>& f) {
  f.Add("coinPre", &LevelLoad::coinPre);
  f.Add("playerPre", &LevelLoad::playerPre);
  f.Add("bonusBlockPre", &LevelLoad::bonusBlockPre);
  f.Add("checkPointPre", &LevelLoad::checkPointPre);
  f.Add("destroyableBlockPre", &LevelLoad::destroyableBlockPre);
  f.Add("finishPre", &LevelLoad::finishPre);
  f.Add("hidenBlockPre", &LevelLoad::hidenBlockPre);
  f.Add("enemyObstacle", &LevelLoad::enemyObstacle);
  f.Add("verticalMovingPlatform", &LevelLoad::verticalMovingPlatform);
  f.Add("horizontalMovingPlatform", &LevelLoad::horizontalMovingPlatform);
  f.Add("zigzagMovingPlatform", &LevelLoad::zigzagMovingPlatform);
  f.Add("gravityPlatform", &LevelLoad::gravityPlatform);
  f.Add("trampOlinePre", &LevelLoad::trampOlinePre);
  f.Add("standDestroyPre", &LevelLoad::standDestroyPre);
  f.Add("beetlePre", &LevelLoad::beetlePre);
  f.Add("snailPre", &LevelLoad::snailPre);
  f.Add("frogPre", &LevelLoad::frogPre);
  f.Add("vBird", &LevelLoad::vBird);
  f.Add("cactusPre", &LevelLoad::cactusPre);
  f.Add("fishSeaPre", &LevelLoad::fishSeaPre);
  f.Add("crabPre", &LevelLoad::crabPre);
  f.Add("octoPre", &LevelLoad::octoPre);
  f.Add("birdPre", &LevelLoad::birdPre);
  f.Add("fireballPre", &LevelLoad::fireballPre);
  f.Add("sawPre", &LevelLoad::sawPre);
  f.Add("chainPre", &LevelLoad::chainPre);
  f.Add("skeletonPre1", &LevelLoad::skeletonPre1);
  f.Add("skeletonPre2", &LevelLoad::skeletonPre2);
  f.Add("skeletonPre3", &LevelLoad::skeletonPre3);
  f.Add("skeletonPre4", &LevelLoad::skeletonPre4);
  f.Add("spiderPre", &LevelLoad::spiderPre);
  f.Add("turtlePre", &LevelLoad::turtlePre);
  f.Add("ffishPre", &LevelLoad::ffishPre);
  f.Add("hedgehogPre", &LevelLoad::hedgehogPre);
  f.Add("waterTemplate", &LevelLoad::waterTemplate);
  f.Add("defaultMaterial", &LevelLoad::defaultMaterial);
  f.Add("sortingOrder", &LevelLoad::sortingOrder);
  // Map_ and TiledMap are run-time state (the whole map text and the loader): not data.
  f.Add("MapsPath", &LevelLoad::MapsPath);
  f.Add("tileObjectEllipsePrecision", &LevelLoad::tileObjectEllipsePrecision);
  f.Add("simpleTileObjectCalculation", &LevelLoad::simpleTileObjectCalculation);
  f.Add("clipperArcTolerance", &LevelLoad::clipperArcTolerance);
  f.Add("clipperMiterLimit", &LevelLoad::clipperMiterLimit);
  f.Enum("clipperJoinType", &LevelLoad::clipperJoinType, {"square", "round", "miter"});
  f.Enum("clipperEndType", &LevelLoad::clipperEndType,
         {"closedPolygon", "closedLine", "openButt", "openSquare", "openRound"});
  f.Add("clipperDeltaOffset", &LevelLoad::clipperDeltaOffset);
  f.Add("posX", &LevelLoad::posX);
  f.Add("posY", &LevelLoad::posY);
  f.Add("fallPosition", &LevelLoad::fallPosition);
  f.Add("spawnPosition", &LevelLoad::spawnPosition);
  f.Add("spawnPlayerPosition", &LevelLoad::spawnPlayerPosition);
  f.Add("exitPosition", &LevelLoad::exitPosition);
  f.Add("firstEnemyObstacle", &LevelLoad::firstEnemyObstacle);
  f.Add("_temp", &LevelLoad::_temp);
  f.Add("isSea", &LevelLoad::isSea);
  f.Add("isCreateSea", &LevelLoad::isCreateSea);
  f.Add("mapName", &LevelLoad::mapName);
  f.Add("levelIndex", &LevelLoad::levelIndex);
}

void LevelLoad::Awake() {
  GameManager::_levelLoad = this;
  isCreateSea = false;
  _temp = 0;
  isSea = false;
  mapName.clear();
  Engine& engine = scene().engine();
  levelIndex = engine.prefs().GetInt("CurrentLevel", 0);
  if (const auto& external = External()) {
    Map_ = external->text;
    tilesetFolder_ = external->folder;
    mapLabel_ = external->label;
  } else {
    mapLabel_ = "Level" + std::to_string(levelIndex);
    Map_ = engine.resources.LoadText(mapLabel_).value_or(std::string());
    tilesetFolder_ = engine.resources.Resolve("Resources/" + MapsPath).value_or(std::filesystem::path());
  }
  LoadMap();
}

void LevelLoad::LoadMap() {
  UnloadCurrentMap();
  loadFailed_ = false;
  tiled::TmxLoaderSettings settings;
  settings.tileObjectEllipsePrecision = tileObjectEllipsePrecision;
  settings.simpleTileObjectCalculation = simpleTileObjectCalculation;
  settings.clipperArcTolerance = clipperArcTolerance;
  settings.clipperMiterLimit = clipperMiterLimit;
  settings.clipperJoinType = clipperJoinType;
  settings.clipperEndType = clipperEndType;
  settings.clipperDeltaOffset = clipperDeltaOffset;
  // With the tilesets in the map the callback runs before the constructor returns.
  TiledMap = std::make_unique<tiled::TmxMap>(Map_, tilesetFolder_, scene().engine().resources.assetFolder(),
                                             gameObject(), defaultMaterial, sortingOrder, false,
                                             [this](tiled::TmxMap& map) { OnMapLoaded(map); }, settings);
  if (!TiledMap->IsLoaded()) {
    loadFailed_ = true;
    if (SpawnObserver* observer = Observer())
      for (const std::string& e : TiledMap->Errors()) observer->OnProblem(LoaderProblem(e));
  }
}

void LevelLoad::UnloadCurrentMap() {
  // Collect first: destroying while walking the child list would skip siblings.
  std::vector<GameObject*> children;
  for (Transform* child : transform().children()) children.push_back(&child->gameObject());
  for (GameObject* child : children) Destroy(*child);
  if (MeshRenderer* mesh = GetComponent<MeshRenderer>()) Destroy(*mesh);
}

void LevelLoad::OnMapLoaded(tiled::TmxMap& map) {
  SpawnObserver* observer = Observer();
  // Terrain, then the deadly "trap" colliders; either layer may be missing (the loader warns).
  for (const char* layer : {"physics", "trap"}) {
    size_t errorsBefore = map.Errors().size();
    GameObject* group = map.GenerateColliders(layer);
    if (observer)
      observer->OnColliders(layer, group ? static_cast<int>(group->GetComponentsInChildren<Collider2D>(true).size()) : 0);
    // A layer whose colliders cannot be built leaves the level without its terrain: the
    // start has failed, though the spawner still runs so the checker lists everything.
    if (map.Errors().size() > errorsBefore) {
      loadFailed_ = true;
      if (observer)
        for (size_t i = errorsBefore; i < map.Errors().size(); ++i) observer->OnProblem(LoaderProblem(map.Errors()[i]));
    }
  }
  MapSpawner spawner(*this, observer);
  if (!spawner.Run(Map_)) loadFailed_ = true;
}

}  // namespace tr::game
