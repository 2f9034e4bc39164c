// One frame with one physics step of the real level scene playing Level 1: the player
// running, the camera following, and 500 walkers (box, ray-cast controller, SimpleWalk)
// spread along the level's terrain, turning at its walls and ledges. bench_kit_step
// measures the same crowd on bare terrain; this one adds the level around it (the map's
// colliders and triggers, coins, checkpoints, the camera's view box, the player's bounds).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameNames.h"
#include "kit/RaycastController2D.h"
#include "kit/SimpleWalk.h"

namespace {

using namespace tr;

void BM_PlayStep(benchmark::State& state) {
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
  Scene& scene = engine.scene();
  const int enemies = LayerMask::NameToLayer("Enemies");
  const int walkers = static_cast<int>(state.range(0));
  for (int i = 0; i < walkers; ++i) {
    GameObject& w = scene.CreateObject("Walker");
    w.SetLayer(enemies);
    w.transform().SetPosition({8.f + (i % 250) * 0.5f, -12.f - (i / 250), 0});
    auto& box = w.AddComponent<BoxCollider2D>();
    box.size = {0.8f, 0.8f};
    box.offset = {0, 0.4f};
    w.AddComponent<kit::RaycastController2D>();
    w.AddComponent<kit::SimpleWalk>();
  }
  Runner runner(engine);
  input.SetAxis(InputSource::Script, Axis::Horizontal, 1);
  for (int i = 0; i < 60; ++i) {  // everyone lands; the player starts running
    input.BeginFrame();
    runner.Frame(0.02);
  }
  for (auto _ : state) {
    input.BeginFrame();
    runner.Frame(0.02);  // exactly one physics step
  }
  state.SetItemsProcessed(state.iterations() * (walkers + 1));
}
BENCHMARK(BM_PlayStep)->Arg(0)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
