// One frame with one physics step of the real level scene playing Level 1 with 500 active
// enemies of every kind the map can place, made from their templates: walkers and the
// shell, the hopping frog, flyers, swimmers, leapers, the spider, saws and chains, the
// cactus and the skeletons throwing their shots. Each probes for a stomp, tracks its
// velocity for the contact rule, animates and moves as its kind does. The player stands
// at the start; its layer pairs with the enemies and their shots are off, so that no touch
// hurts or kills anyone and every run measures the same crowd.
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

namespace {

using namespace tr;

// The kinds in the mix, a few of each in turn.
const std::vector<std::string> kKinds = {"Worm",  "Snail",   "Frog",    "Crab",   "Turtle", "Hedgehog",
                                         "Bird",  "VBird",   "Octopus", "SeaFish", "FFish", "Spider",
                                         "Saw",   "Chain",   "Fireball", "Cactus", "Skeleton1", "Skeleton4"};

// One measured frame, kept out of line so a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*EnemiesFrame*').
[[gnu::noinline]] void EnemiesFrame(Runner& runner, VirtualInput& input) {
  input.BeginFrame();
  runner.Frame(0.02);  // exactly one physics step
}

void BM_EnemiesStep(benchmark::State& state) {
  EngineSettings settings;
  settings.assetFolder = std::string(TILERUN_SOURCE_DIR) + "/assets";
  Engine engine(settings);
  game::RegisterGameComponents();
  game::RegisterGameNames(engine);
  VirtualInput input;
  Input::Use use(engine, input);
  engine.prefs().SetInt("CurrentLevel", 1);
  std::string why;
  if (!engine.scenes().LoadSceneNow("Game", &why)) {
    state.SkipWithError(why.c_str());
    return;
  }
  const int player = LayerMask::NameToLayer("Player");
  Physics2D::IgnoreLayerCollision(player, LayerMask::NameToLayer("Enemies"), true);
  Physics2D::IgnoreLayerCollision(player, LayerMask::NameToLayer("EnemyProjectiles"), true);
  const int enemies = static_cast<int>(state.range(0));
  for (int i = 0; i < enemies; ++i) {
    const Vec3 at{12.f + (i % 250) * 0.5f, -12.f - (i / 250), 0};
    if (!Instantiate(TemplateRef(kKinds[i % kKinds.size()]), at)) {
      state.SkipWithError(("cannot make " + kKinds[i % kKinds.size()]).c_str());
      return;
    }
  }
  Runner runner(engine);
  for (int i = 0; i < 300; ++i) EnemiesFrame(runner, input);  // everyone landed, shots flying
  for (auto _ : state) EnemiesFrame(runner, input);
  state.SetItemsProcessed(state.iterations() * (enemies + 1));
}
BENCHMARK(BM_EnemiesStep)->Arg(500)->Unit(benchmark::kMicrosecond);
// A fixed run of frames, the same every time, for instruction counts under callgrind:
//   valgrind --tool=callgrind --toggle-collect='*EnemiesFrame*' bench_enemies_step --benchmark_filter=iterations
BENCHMARK(BM_EnemiesStep)->Arg(500)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace
