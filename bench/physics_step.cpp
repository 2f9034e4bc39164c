// One physics step of a busy level: hundreds of walking bodies over a level's
// terrain, each moved by game code, then the trigger step, then the ray fans
// the character controllers cast (8 rays a body).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace {

using namespace tr;

// Measures 2D physics at two levels. Level fills a bare physics world once; its benchmarks then
// move the bodies, step the world and cast rays in different combinations, so the costs can be
// told apart. The last benchmark drives similar terrain and the same body motion through scene
// objects and their colliders. Positions are computed from the frame number, not accumulated, so a
// given frame has the same layout in every run.
constexpr int kPlatforms = 8, kEnemies = 12;

// bodies and startX run in parallel: entry i of both belongs to the same body, and Move relies on
// that. terrain ends at 380 shapes (200 + 100 + 60 + 20).
struct Level {
  PhysicsWorld2D world;
  std::vector<ShapeId> bodies;
  std::vector<float> startX;
  int terrain = 0;

  explicit Level(int bodyCount) {
    // Terrain, as the map loader builds it: trigger shapes on "Platforms".
    auto add = [&](Geometry2D g, Vec2 at) {
      ShapeDef2D d;
      d.geometry = std::move(g);
      d.transform.position = at;
      d.layer = kPlatforms;
      d.isTrigger = true;
      d.owner = 1;  // all terrain under one parent object
      world.AddShape(d);
      ++terrain;
    };
    for (int i = 0; i < 200; ++i) add(BoxGeometry{{2, 1}}, {2.f * float(i) + 1, -0.5f});  // ground, 400 wide
    for (int i = 0; i < 100; ++i) add(BoxGeometry{{3, 0.5f}}, {4.f * float(i) + 2, 4.f + float(i % 3)});
    for (int i = 0; i < 60; ++i)  // steps and hills drawn as polygons
      add(PolygonGeometry{{{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {0, 2}}}, {6.5f * float(i), 0});
    for (int i = 0; i < 20; ++i) {
      std::vector<Vec2> ellipse;
      // 0.3927 is about 2 pi / 16, so the 16 points go once round without repeating the first.
      for (int k = 0; k < 16; ++k)
        ellipse.push_back({1.5f * std::cos(0.3927f * float(k)), 0.7f * std::sin(0.3927f * float(k))});
      add(PolygonGeometry{ellipse}, {20.f * float(i) + 10, 8});
    }
    for (int i = 0; i < bodyCount; ++i) {
      ShapeDef2D d;
      d.geometry = BoxGeometry{{0.8f, 0.9f}};
      d.layer = kEnemies;
      d.isTrigger = true;  // enemies hurt the player through their trigger
      d.owner = OwnerId(100 + i);
      // Wraps at 390, so body 487 starts at 392.6 and body 488 at 3.4. With the sway of 2 either
      // way that Move adds, x stays between 1 and 395, over the 400-wide ground.
      startX.push_back(std::fmod(0.8f * float(i), 390.f) + 3.f);  // spread over the level
      d.transform.position = {startX.back(), 0.45f + float(i % 4) * 1.1f};
      bodies.push_back(world.AddShape(d));
    }
    // One step before any timing, so the work of taking in the new shapes is not charged to the
    // first measured step.
    world.Step();
  }

  // Sways each body around its startX, with its index as phase so that they do not move in
  // lockstep. The height must match the constructor's four rows.
  void Move(int frame) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      float x = startX[i] + 2.f * std::sin(0.02f * float(frame) + float(i));
      world.SetTransform(bodies[i], {{x, 0.45f + float(i % 4) * 1.1f}, 0, {1, 1}});
    }
  }

  int CastRays() {
    int hits = 0;
    // Only bit 8 is set, so rays look for terrain and ignore the bodies, including the one
    // casting.
    const std::uint32_t mask = 1u << kPlatforms;
    for (ShapeId b : bodies) {
      Rect r = world.GetBounds(b);
      for (int k = 0; k < 4; ++k) {  // feet
        // k / 3 spreads the four rays from edge to edge. Starting 0.05 above the bottom, a 0.3 ray
        // reaches 0.25 below it.
        Vec2 o{r.x + r.w * float(k) / 3.f, r.y + 0.05f};
        hits += world.RayCast(o, {0, -1}, 0.3f, mask).has_value();
      }
      for (int k = 0; k < 2; ++k) {  // sides
        // For a 0.9 high body the two heights are 0.1 and 0.8 above its bottom, clear of both
        // corners.
        float y = r.y + 0.1f + (r.h - 0.2f) * float(k);
        hits += world.RayCast({r.x + 0.05f, y}, {-1, 0}, 0.3f, mask).has_value();
        hits += world.RayCast({r.x + r.w - 0.05f, y}, {1, 0}, 0.3f, mask).has_value();
      }
    }
    return hits;
  }
};

void BM_StepWithRays(benchmark::State& state) {
  Level level(int(state.range(0)));
  int frame = 0;
  std::size_t events = 0;
  for (auto _ : state) {
    level.Move(++frame);
    events += level.world.Step().size();
    benchmark::DoNotOptimize(level.CastRays());
  }
  state.counters["terrain"] = double(level.terrain);
  // The average over the run, since events sums every timed step.
  state.counters["events/step"] = double(events) / double(state.iterations());
}
BENCHMARK(BM_StepWithRays)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_TriggerStepOnly(benchmark::State& state) {
  Level level(int(state.range(0)));
  int frame = 0;
  for (auto _ : state) {
    level.Move(++frame);
    benchmark::DoNotOptimize(level.world.Step().size());
  }
}
BENCHMARK(BM_TriggerStepOnly)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RayFansOnly(benchmark::State& state) {
  Level level(int(state.range(0)));
  // Nothing moves here, so each iteration casts the same rays: 4,000 for 500 bodies.
  for (auto _ : state) benchmark::DoNotOptimize(level.CastRays());
  state.counters["rays"] = double(state.range(0) * 8);
}
BENCHMARK(BM_RayFansOnly)->Arg(500)->Unit(benchmark::kMicrosecond);

// A level's shapes put into a fresh world, up to the first step's contact
// search and one ray fan (so every tree is ready to answer): the physics part
// of a level start.
void BM_LevelShapes(benchmark::State& state) {
  for (auto _ : state) {
    Level level(int(state.range(0)));
    benchmark::DoNotOptimize(level.CastRays());
  }
}
BENCHMARK(BM_LevelShapes)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

// The same level through the components: objects with colliders in a scene,
// moved through their transforms; one fixed step of the scene's physics
// (colliders brought up to date, trigger contacts, trigger calls).
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace {

void BM_SceneFixedStep(benchmark::State& state) {
  tr::Engine engine(tr::EngineSettings{TILERUN_SOURCE_DIR "/assets"});
  tr::Scene& scene = engine.scene();
  for (int i = 0; i < 300; ++i) {
    tr::GameObject& go = scene.CreateObject("Ground");
    go.SetLayer(kPlatforms);
    // Boxes 200 to 299 reuse the x of the first hundred at height 5, so number 200 sits at x = 1
    // above number 0.
    go.transform().SetPosition({2.f * float(i % 200) + 1, i < 200 ? -0.5f : 5.f, 0});
    auto& box = go.AddComponent<tr::BoxCollider2D>();
    box.size = {2, 1};
    box.isTrigger = true;
  }
  for (int i = 0; i < 60; ++i) {
    tr::GameObject& go = scene.CreateObject("Step");
    go.SetLayer(kPlatforms);
    go.transform().SetPosition({6.5f * float(i), 0, 0});
    auto& poly = go.AddComponent<tr::PolygonCollider2D>();
    poly.points = {{0, 0}, {3, 0}, {3, 1}, {2, 1}, {2, 2}, {0, 2}};
    poly.isTrigger = true;
  }
  std::vector<tr::Transform*> bodies;
  for (int i = 0; i < int(state.range(0)); ++i) {
    tr::GameObject& go = scene.CreateObject("Enemy");
    go.SetLayer(kEnemies);
    auto& box = go.AddComponent<tr::BoxCollider2D>();
    box.size = {0.8f, 0.9f};
    box.isTrigger = true;
    bodies.push_back(&go.transform());
  }
  auto& physics = scene.System<tr::PhysicsSystem2D>();
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      // Level's startX and sway in one expression. The bodies get their first position here,
      // inside the timed loop.
      float x = std::fmod(0.8f * float(i), 390.f) + 3.f + 2.f * std::sin(0.02f * float(frame) + float(i));
      bodies[i]->SetPosition({x, 0.45f + float(i % 4) * 1.1f, 0});
    }
    physics.FixedStep(0.02f);
  }
}
BENCHMARK(BM_SceneFixedStep)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
