// Fuzzes the whole level start as `tilerun check-map` runs it: the map text through the
// level loader of a headless "Game" scene (the map loader, the terrain colliders, the
// spawner and every template it places). The engine, its components and the scene are
// set up once; each input is one more level start in that scene, and what it placed is
// destroyed before the next.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"
#include "game/level/SpawnObserver.h"

namespace {

using namespace tr;
using namespace tr::game;

class Recorder : public SpawnObserver {
 public:
  std::vector<Ref<GameObject>> placed;
  void OnPlaced(const std::string&, GameObject& o) override { placed.emplace_back(&o); }
  void OnProblem(const SpawnProblem&) override {}
  void OnColliders(const std::string&, int) override {}
};

struct World {
  LogCapture log;  // quiet: a fuzzed map fills the log with its faults
  Engine engine;
  Recorder recorder;
  LevelLoad* level = nullptr;

  static EngineSettings Settings() {
    EngineSettings s;
    s.assetFolder = fuzz::SourceDir() / "assets";
    return s;
  }

  World() : engine(Settings()) {
    RegisterGameComponents();
    RegisterGameNames(engine);
    engine.prefs().SetInt("CurrentLevel", 1);
    // The scene's own level start, with an empty map: the loader refuses it and the scene is ready.
    LevelLoad::UseExternalMap(engine, LevelLoad::ExternalMap{"", fuzz::TilesetFolder(), "fuzz.tmx", {}});
    LevelLoad::SetObserver(engine, &recorder);
    std::string why;
    if (!engine.scenes().LoadSceneNow("Game", &why)) {
      std::fprintf(stderr, "fuzz_level_start: cannot build the level scene: %s\n", why.c_str());
      std::exit(1);
    }
    level = GameManager::_levelLoad.Of(engine).Get();
    if (!level) {
      std::fprintf(stderr, "fuzz_level_start: the level scene has no LevelLoad\n");
      std::exit(1);
    }
  }

  void Run(std::string text) {
    // What a fresh level start begins with; the creation step resets the rest.
    level->fallPosition = level->spawnPosition = level->spawnPlayerPosition = level->exitPosition =
        level->firstEnemyObstacle = Vec3{};
    LevelLoad::UseExternalMap(engine, LevelLoad::ExternalMap{std::move(text), fuzz::TilesetFolder(), "fuzz.tmx", {}});
    Scene& scene = engine.scene();
    // As in a scene load: objects placed during the creation step wake when the build ends.
    scene.BeginBuild();
    level->Awake();
    scene.EndBuild();
    // Tear the level down again: the map's children (the loader destroys them on the next
    // load too) and everything the spawner placed at the top of the scene.
    level->UnloadCurrentMap();
    for (Ref<GameObject>& o : recorder.placed)
      if (GameObject* go = o.Get()) Destroy(*go);
    recorder.placed.clear();
    scene.FlushDestroys();
    log.Clear();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static World* world = new World();  // lives for the process: tearing down at exit tests nothing
  world->Run(std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
