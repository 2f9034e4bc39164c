// One physics step of a level with the player and 500 walking bodies on a long floor
// with steps and ramps: every body casts its rays against the terrain.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "kit/CharacterBehavior.h"
#include "kit/KitNames.h"
#include "kit/RaycastController2D.h"

namespace {

using namespace tr;

// The layers and tags a game would give the kit.
void NameLayers(Engine& engine) {
  LayerTable& layers = LayerTable::Of(engine);
  layers.SetName(8, "Platforms");
  layers.SetName(9, "Player");
  layers.SetName(12, "Enemies");
  kit::KitNames& names = kit::KitNames::Of(engine);
  names.playerTag = "Player";
  names.playerLayer = "Player";
  names.hurtingLayers = {"Enemies"};
  names.platformLayers = {"Platforms"};
}

GameObject& Terrain(Scene& scene, Vec2 center, Vec2 size) {
  GameObject& g = scene.CreateObject("Ground");
  g.SetLayer(LayerMask::NameToLayer("Platforms"));
  g.transform().SetPosition({center.x, center.y, 0});
  auto& box = g.AddComponent<BoxCollider2D>();
  box.size = size;
  box.isTrigger = true;
  return g;
}

GameObject& Body(Scene& scene, Vec3 feet, int layer) {
  GameObject& g = scene.CreateObject("Walker");
  g.SetLayer(layer);
  g.transform().SetPosition(feet);
  auto& box = g.AddComponent<BoxCollider2D>();
  box.size = {0.8f, 0.8f};
  box.offset = {0, 0.4f};
  g.AddComponent<kit::RaycastController2D>();
  return g;
}

// One measured frame, kept out of line so a profiler can count it alone
// (valgrind --tool=callgrind --toggle-collect='*KitFrame*').
[[gnu::noinline]] void KitFrame(Runner& runner, std::vector<kit::RaycastController2D*>& bodies, int frame) {
  // Walkers turn round every second, as walking enemies do at obstacles.
  const float dir = (frame / 60) % 2 ? -2.f : 2.f;
  for (auto* b : bodies) b->SetHorizontalForce(dir);
  runner.Frame(1.0 / 60.0);
}

void BM_KitStep(benchmark::State& state) {
  Engine engine;
  NameLayers(engine);
  Runner runner(engine);
  Scene& scene = engine.scene();
  const int walkers = static_cast<int>(state.range(0));
  for (int i = 0; i < 50; ++i) Terrain(scene, {i * 20.f, -0.5f + (i % 3) * 0.5f}, {20, 1});
  const int enemies = LayerMask::NameToLayer("Enemies");
  std::vector<kit::RaycastController2D*> bodies;
  for (int i = 0; i < walkers; ++i) {
    GameObject& w = Body(scene, {i * 1.9f, 2, 0}, enemies);
    bodies.push_back(w.GetComponent<kit::RaycastController2D>());
  }
  GameObject& player = Body(scene, {5, 2, 0}, LayerMask::NameToLayer("Player"));
  auto& character = player.AddComponent<kit::CharacterBehavior>();
  character.SetHorizontalMove(1);
  engine.time.SetFixedDeltaTime(1.f / 60.f);
  runner.RunFrames(30);  // everyone lands
  int frame = 0;
  for (auto _ : state) KitFrame(runner, bodies, frame++);
  state.SetItemsProcessed(state.iterations() * (walkers + 1));
}
BENCHMARK(BM_KitStep)->Arg(500)->Unit(benchmark::kMicrosecond);
// A fixed run of frames, the same every time, for instruction counts under callgrind:
//   valgrind --tool=callgrind --toggle-collect='*KitFrame*' bench_kit_step --benchmark_filter=iterations
BENCHMARK(BM_KitStep)->Arg(500)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace

