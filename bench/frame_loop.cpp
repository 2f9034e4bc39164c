// The engine core's frame loop: behaviours, routines, instantiation and destruction.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Runner.h"
#include "engine/core/TemplateStore.h"

namespace {

using namespace tr;

// A typical small behaviour: reads the clock and moves its object a little.
class Mover : public Behaviour {
 public:
  float speed = 1;
  void Update() override {
    Transform& t = transform();
    Vec3 p = t.localPosition();
    p.x += speed * Engine::Current().time.deltaTime();
    t.SetLocalPosition(p);
  }
  void FixedUpdate() override { counter += 1; }
  int counter = 0;
  static void DeclareFields(FieldList<Mover>& f) { TR_FIELD(f, speed); }
};

class Blinker : public Behaviour {
 public:
  Routine Blink() {
    for (;;) {
      co_await WaitForSeconds(0.05f);
      on = !on;
    }
  }
  void Start() override { StartRoutine(Blink()); }
  bool on = false;
};

void Populate(Engine& engine, int count) {
  for (int i = 0; i < count; ++i) {
    GameObject& go = engine.scene().CreateObject("Mover " + std::to_string(i));
    go.AddComponent<Mover>();
  }
}

// One frame with N behaviours (Update moves the object; 0 or 1 fixed steps per frame).
void BM_FrameWithBehaviours(benchmark::State& state) {
  LogCapture quiet;
  Engine engine;
  Populate(engine, static_cast<int>(state.range(0)));
  Runner runner(engine);
  runner.Frame();
  for (auto _ : state) runner.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(100)->Arg(1000)->Arg(10000);

// One frame with N behaviours each running a routine that waits on game time.
void BM_FrameWithRoutines(benchmark::State& state) {
  LogCapture quiet;
  Engine engine;
  for (int i = 0; i < state.range(0); ++i) engine.scene().CreateObject("B").AddComponent<Blinker>();
  Runner runner(engine);
  runner.Frame();
  for (auto _ : state) runner.Frame();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000);

// Instantiating a small template (root, two children, three components) and destroying it.
void BM_InstantiateAndDestroy(benchmark::State& state) {
  LogCapture quiet;
  Engine engine;
  TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), Mover);
  engine.templates().AddFromText("Coin", R"({"name": "Coin", "components": [{"type": "Mover", "speed": 2},
      {"type": "SpriteRenderer", "sprite": "items:coin_0"}],
      "children": [{"name": "A"}, {"name": "B", "components": [{"type": "Animator", "bools": ["Die"]}]}]})");
  Runner runner(engine);
  for (auto _ : state) {
    GameObject* go = Instantiate(TemplateRef("Coin"), {1, 2, 0});
    Destroy(*go);
    runner.Frame();
  }
}
BENCHMARK(BM_InstantiateAndDestroy);

}  // namespace
