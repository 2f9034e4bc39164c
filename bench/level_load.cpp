// The whole level start of a large map: the "Game" scene built around a generated
// 1,000 x 40 map with 2,000 objects (map read, tiles, terrain colliders, spawn), and the
// same steps one by one so the note can say where the time goes.
//
// RelWithDebInfo, one core: the whole start 11.2 ms, of which the level scene itself
// 0.9 ms, map read 2.3 ms, tile meshes 0.9 ms, the 700 terrain colliders 1.5 ms, and the
// spawn pass (then a second XML parse, and 1,300 template copies, ~4 us each) the
// remaining ~5.6 ms. Since the spawn pass walks the loader's reading, the whole start
// costs 5 % fewer instructions (callgrind: 108.9 M -> 103.4 M a start; Release).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"
#include "tiled/ResourceFolder.h"
#include "tiled/TmxMap.h"
#include "tiled/TmxReader.h"

namespace {

using namespace tr;

constexpr int kWidth = 1000, kHeight = 40;
const std::string kAssets = std::string(TILERUN_SOURCE_DIR) + "/assets";
const std::string kMaps = kAssets + "/Resources/Maps";

// Three tile layers (ground, decoration, a sparse one); 600 terrain and 100 trap
// colliders; 1,300 spawned objects: 700 coins, 300 enemies, 200 blocks, 100 obstacles.
std::string MakeMap() {
  std::string s =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
      "renderorder=\"right-down\" width=\"1000\" height=\"40\" tilewidth=\"32\" tileheight=\"32\" infinite=\"0\">\n"
      " <tileset firstgid=\"1\" name=\"desert\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"112\" columns=\"16\">\n"
      "  <image source=\"Tileset_1.png\" width=\"512\" height=\"224\"/>\n </tileset>\n";
  for (int layer = 0; layer < 3; ++layer) {
    s += " <layer id=\"" + std::to_string(layer + 1) + "\" name=\"L" + std::to_string(layer) +
         "\" width=\"1000\" height=\"40\">\n  <data encoding=\"csv\">\n";
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        int gid = layer == 0 ? (y >= 30 ? 2 + (y > 30) * 16 : 0) : layer == 1 ? ((x * 7 + y) % 9 == 0 ? 65 : 0)
                                                                              : ((x + y) % 31 == 0 ? 71 : 0);
        s += std::to_string(gid);
        if (x + 1 < kWidth || y + 1 < kHeight) s += ',';
      }
      s += '\n';
    }
    s += "</data>\n </layer>\n";
  }
  int id = 1;
  auto obj = [&](int x, int y, const std::string& rest) {
    return "  <object id=\"" + std::to_string(id++) + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\"" + rest + "\n";
  };
  s += " <objectgroup id=\"10\" name=\"physics\">\n";
  for (int i = 0; i < 600; ++i) s += obj(i * 53, 960, " width=\"64\" height=\"320\"/>");
  s += " </objectgroup>\n <objectgroup id=\"11\" name=\"trap\">\n";
  for (int i = 0; i < 100; ++i) s += obj(i * 317, 928, " width=\"32\" height=\"32\"/>");
  s += " </objectgroup>\n <objectgroup id=\"12\" name=\"player\">\n" + obj(96, 928, "/>");
  s += " </objectgroup>\n <objectgroup id=\"13\" name=\"coins\">\n";
  for (int i = 0; i < 700; ++i) s += obj(i * 45, 800 - (i % 5) * 32, "/>");
  s += " </objectgroup>\n <objectgroup id=\"14\" name=\"enemies_obstacles\">\n";
  for (int i = 0; i < 100; ++i) s += obj(i * 310, 928, "/>");
  s += " </objectgroup>\n <objectgroup id=\"15\" name=\"destroyable_blocks\">\n";
  for (int i = 0; i < 200; ++i)
    s += obj(i * 157, 768, "><properties><property name=\"1\" value=\"1\"/><property name=\"2\" value=\"coin\"/></properties></object>");
  s += " </objectgroup>\n <objectgroup id=\"16\" name=\"enemies\">\n";
  const char* kinds[] = {"snail", "worm", "crab", "skeleton", "bird", "saw"};
  for (int i = 0; i < 299; ++i)
    s += obj(i * 103, 928, std::string("><properties><property name=\"k\" value=\"") + kinds[i % 6] + "\"/></properties></object>");
  s += " </objectgroup>\n</map>\n";
  return s;
}

const std::string& Map() {
  static const std::string text = MakeMap();
  return text;
}

tiled::TmxMapOptions Options() {
  tiled::TmxMapOptions o;
  o.resourceFolder = kMaps;
  o.assetFolder = kAssets;
  return o;
}

void LevelStart(benchmark::State& state, const std::string& map) {
  LogCapture quiet;
  for (auto _ : state) {
    state.PauseTiming();
    {
      EngineSettings settings;
      settings.assetFolder = kAssets;
      auto engine = std::make_unique<Engine>(settings);
      game::RegisterGameComponents();
      game::RegisterGameNames(*engine);
      engine->prefs().SetInt("CurrentLevel", 1);
      game::LevelLoad::UseExternalMap(*engine, game::LevelLoad::ExternalMap{map, kMaps, "bench.tmx", {}});
      state.ResumeTiming();
      bool ok = engine->scenes().LoadSceneNow("Game");
      benchmark::DoNotOptimize(ok);
      state.PauseTiming();
      game::LevelLoad::UseExternalMap(*engine, std::nullopt);
      engine.reset();
    }
    state.ResumeTiming();
  }
}

void BM_LevelStart(benchmark::State& state) { LevelStart(state, Map()); }
BENCHMARK(BM_LevelStart)->Unit(benchmark::kMillisecond);

// The level scene itself (player, camera, backgrounds, HUD) around a map with nothing in it.
void BM_LevelStart_SceneOnly(benchmark::State& state) {
  LevelStart(state,
             "<map version=\"1.8\" orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"32\" "
             "tileheight=\"32\"><objectgroup id=\"1\" name=\"physics\"/><objectgroup id=\"2\" name=\"trap\"/></map>");
}
BENCHMARK(BM_LevelStart_SceneOnly)->Unit(benchmark::kMillisecond);

// Map read alone: XML, tile data, tilesets.
void BM_LevelStart_ReadMap(benchmark::State& state) {
  tiled::ResourceFolder folder(kMaps);
  for (auto _ : state) benchmark::DoNotOptimize(tiled::ReadTmx(Map(), folder, "bench.tmx"));
}
BENCHMARK(BM_LevelStart_ReadMap)->Unit(benchmark::kMillisecond);

// Read plus the tile meshes (no callback: no colliders, no spawn).
void BM_LevelStart_ReadAndTiles(benchmark::State& state) {
  LogCapture quiet;
  EngineSettings settings;
  settings.assetFolder = kAssets;
  Engine engine(settings);
  for (auto _ : state) {
    GameObject& parent = engine.scene().CreateObject("Level");
    tiled::TmxMap map(Map(), parent, Options());
    benchmark::DoNotOptimize(map.IsLoaded());
    state.PauseTiming();
    engine.scene().DestroyImmediate(parent);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelStart_ReadAndTiles)->Unit(benchmark::kMillisecond);

// The terrain colliders of "physics" and "trap" (700 trigger colliders in the physics world).
void BM_LevelStart_TerrainColliders(benchmark::State& state) {
  LogCapture quiet;
  EngineSettings settings;
  settings.assetFolder = kAssets;
  Engine engine(settings);
  game::RegisterGameComponents();
  game::RegisterGameNames(engine);
  GameObject& holder = engine.scene().CreateObject("holder");
  tiled::TmxMapOptions onPlatforms = Options();
  onPlatforms.colliders.colliderLayer = game::GameNames::kPlatformsLayer;
  tiled::TmxMap map(Map(), holder, onPlatforms);
  for (auto _ : state) {
    GameObject* physics = map.GenerateColliders("physics");
    GameObject* trap = map.GenerateColliders("trap");
    benchmark::DoNotOptimize(trap);
    state.PauseTiming();
    engine.scene().DestroyImmediate(*physics);
    engine.scene().DestroyImmediate(*trap);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LevelStart_TerrainColliders)->Unit(benchmark::kMillisecond);

}  // namespace
