// One frame with one physics step of the real level scene with 500 active enemies of every
// kind the map can place: walkers and the shell, the hopping frog, flyers, swimmers,
// leapers, the spider, saws and chains, the cactus and the skeletons throwing their shots.
// Each probes for a stomp, tracks its velocity for the contact rule, animates and moves as
// its kind does. The player stands at the start; its layer pairs with the enemies and
// their shots are off, so that no touch hurts or kills anyone and every run measures the
// same crowd.
// - BM_EnemiesStep/Level: a level of 1,000 tiles with its ground in steps and the 500
//   enemies placed by the map's "enemies" group two tiles apart, as a level is drawn.
// - BM_EnemiesCrowd: Level 1 (146 tiles) with the 500 copied into its first 125 tiles, four
//   to a tile: most of them touch several others and the ground all the time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TemplateRef.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"

namespace {

using namespace tr;

// The kinds in the mix, a few of each in turn.
const std::vector<std::string> kKinds = {"Worm",  "Snail",   "Frog",    "Crab",   "Turtle", "Hedgehog",
                                         "Bird",  "VBird",   "Octopus", "SeaFish", "FFish", "Spider",
                                         "Saw",   "Chain",   "Fireball", "Cactus", "Skeleton1", "Skeleton4"};
// The same kinds by their map values (the skeleton of level 1 is Skeleton1; the dark knight
// comes with other levels, so the wide level has two of the first).
const std::vector<std::string> kValues = {"worm", "snail",   "frog",    "crab",     "turtle", "hedgehog",
                                          "bird", "vbird",   "octopus", "sea_fish", "ffish",  "spider",
                                          "saw",  "chain",   "fireball", "cactus",  "skeleton", "skeleton"};

// 1,000 x 20 tiles: the ground's surface at y = -17 in stretches of 40 tiles, every other one
// a tile higher; the player at x = 3; `enemies` spread two tiles apart from x = 12, flyers
// and swimmers four tiles up, the chain five.
std::string WideLevel(int enemies) {
  std::string physics, placed;
  for (int i = 0; i < 25; ++i) {
    const int top = 17 - i % 2;
    physics += "  <object id=\"" + std::to_string(100 + i) + "\" x=\"" + std::to_string(i * 40 * 32) + "\" y=\"" +
               std::to_string(top * 32) + "\" width=\"1280\" height=\"" + std::to_string((20 - top) * 32) + "\"/>\n";
  }
  for (int i = 0; i < enemies; ++i) {
    const std::string& kind = kValues[i % kValues.size()];
    const bool up = kind == "bird" || kind == "vbird" || kind == "octopus" || kind == "sea_fish" ||
                    kind == "ffish" || kind == "fireball" || kind == "saw";
    const int x = 12 + 2 * i, row = 16 - (x / 40) % 2 - (kind == "chain" ? 5 : up ? 4 : 0);
    placed += "  <object id=\"" + std::to_string(1000 + i) + "\" x=\"" + std::to_string(x * 32) + "\" y=\"" +
              std::to_string(row * 32 + 32) + "\" width=\"32\" height=\"32\"><properties><property name=\"k\" value=\"" +
              kind + "\"/></properties></object>\n";
  }
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<map version=\"1.10\" orientation=\"orthogonal\" renderorder=\"right-down\" width=\"1000\" height=\"20\" "
         "tilewidth=\"32\" tileheight=\"32\" infinite=\"0\" nextlayerid=\"9\" nextobjectid=\"9999\">\n"
         " <tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"32\" tileheight=\"32\" tilecount=\"112\" columns=\"16\">\n"
         "  <image source=\"Tileset_1.png\" width=\"512\" height=\"224\"/>\n </tileset>\n"
         " <objectgroup id=\"1\" name=\"physics\">\n" + physics + " </objectgroup>\n"
         " <objectgroup id=\"2\" name=\"player\">\n  <object id=\"1\" x=\"96\" y=\"544\"><point/></object>\n </objectgroup>\n"
         " <objectgroup id=\"3\" name=\"enemies\">\n" + placed + " </objectgroup>\n</map>\n";
}

// One measured frame, kept out of line so a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*EnemiesFrame*').
[[gnu::noinline]] void EnemiesFrame(Runner& runner, VirtualInput& input) {
  input.BeginFrame();
  runner.Frame(0.02);  // exactly one physics step
}

// The level scene playing Level 1, or the wide level with the enemies in its map.
bool StartLevel(Engine& engine, bool wide, int enemies, benchmark::State& state) {
  game::RegisterGameComponents();
  game::RegisterGameNames(engine);
  engine.prefs().SetInt("CurrentLevel", 1);
  if (wide) {
    game::LevelLoad::UseExternalMap(
        engine, game::LevelLoad::ExternalMap{WideLevel(enemies), std::string(TILERUN_SOURCE_DIR) + "/assets/Resources/Maps",
                                             "enemies.tmx", {}});
  }
  std::string why;
  if (!engine.scenes().LoadSceneNow("Game", &why)) {
    state.SkipWithError(why.c_str());
    return false;
  }
  const int player = LayerMask::NameToLayer("Player");
  Physics2D::IgnoreLayerCollision(player, LayerMask::NameToLayer("Enemies"), true);
  Physics2D::IgnoreLayerCollision(player, LayerMask::NameToLayer("EnemyProjectiles"), true);
  return true;
}

void Run(benchmark::State& state, bool wide) {
  EngineSettings settings;
  settings.assetFolder = std::string(TILERUN_SOURCE_DIR) + "/assets";
  Engine engine(settings);
  VirtualInput input;
  Input::Use use(engine, input);
  const int enemies = static_cast<int>(state.range(0));
  if (!StartLevel(engine, wide, enemies, state)) return;
  if (!wide) {
    for (int i = 0; i < enemies; ++i) {
      const Vec3 at{12.f + (i % 250) * 0.5f, -12.f - (i / 250), 0};
      if (!Instantiate(TemplateRef(kKinds[i % kKinds.size()]), at)) {
        state.SkipWithError(("cannot make " + kKinds[i % kKinds.size()]).c_str());
        return;
      }
    }
  }
  Runner runner(engine);
  for (int i = 0; i < 300; ++i) EnemiesFrame(runner, input);  // everyone landed, shots flying
  for (auto _ : state) EnemiesFrame(runner, input);
  state.SetItemsProcessed(state.iterations() * (enemies + 1));
}

void BM_EnemiesStep(benchmark::State& state) { Run(state, true); }
void BM_EnemiesCrowd(benchmark::State& state) { Run(state, false); }

BENCHMARK(BM_EnemiesStep)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemiesCrowd)->Arg(500)->Unit(benchmark::kMicrosecond);
// Fixed runs of frames, the same every time, for instruction counts under callgrind:
//   valgrind --tool=callgrind --toggle-collect='*EnemiesFrame*' bench_enemies_step --benchmark_filter=iterations
BENCHMARK(BM_EnemiesStep)->Arg(500)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EnemiesCrowd)->Arg(500)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
