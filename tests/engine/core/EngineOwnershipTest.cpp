// Which engine is current, and per-engine state: the current engine is never one that has
// gone, whatever order engines die in; frames and scene loads run in their own engine;
// slots and engine-local values are kept apart per engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/EngineSlot.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace tr::test {
namespace {

// Engines are made and destroyed in the order given; after each step, the current one.
TEST(EngineCurrent, IsTheNewestLiveEngineWhateverOrderEnginesDieIn) {
  // Both lists run in step. For "middle first", engine 1 goes and 2 stays current; then 2 goes and
  // 0, the last one alive, takes over; then 0 goes and nothing is current.
  struct Case {
    const char* name;
    std::vector<int> destroyOrder;  // indices of three engines made 0, 1, 2
    std::vector<int> currentAfter;  // index of Engine::CurrentOrNull() after each death, -1 none
  } cases[] = {
      {"newest first", {2, 1, 0}, {1, 0, -1}},
      {"oldest first", {0, 1, 2}, {2, 2, -1}},
      {"middle first", {1, 2, 0}, {2, 0, -1}},
      {"middle, then oldest", {1, 0, 2}, {2, 2, -1}},
  };
  for (const Case& c : cases) {
    // Needs every engine of earlier cases and tests to be gone; one left alive would make the
    // final -1 wrong.
    ASSERT_EQ(Engine::CurrentOrNull(), nullptr) << c.name;
    std::vector<std::unique_ptr<Engine>> engines;
    for (int i = 0; i < 3; ++i) {
      engines.push_back(std::make_unique<Engine>());
      EXPECT_EQ(Engine::CurrentOrNull(), engines.back().get()) << c.name << ": a new engine is current";
    }
    // Plain pointers are copied out first because reset() empties the owners. They serve for
    // comparing addresses and are not dereferenced.
    std::vector<Engine*> raw;
    for (auto& e : engines) raw.push_back(e.get());
    for (size_t step = 0; step < c.destroyOrder.size(); ++step) {
      engines[c.destroyOrder[step]].reset();
      const int want = c.currentAfter[step];
      EXPECT_EQ(Engine::CurrentOrNull(), want < 0 ? nullptr : raw[want]) << c.name << ", step " << step;
    }
  }
}

TEST(EngineCurrent, AScopeRestoresThePreviousEngineOrTheNewestAliveIfItWent) {
  auto a = std::make_unique<Engine>();
  // Made after a, so b is current whenever no scope says otherwise.
  Engine b;
  {
    Engine::CurrentScope scope(*a);
    EXPECT_EQ(&Engine::Current(), a.get());
    {
      Engine::CurrentScope inner(b);
      EXPECT_EQ(&Engine::Current(), &b);
    }
    EXPECT_EQ(&Engine::Current(), a.get());
  }
  EXPECT_EQ(&Engine::Current(), &b);
  {
    // The outer scope makes b current and the inner one a. When a dies, b is the newest engine
    // left and takes over at once; closing the scopes afterwards must not bring the dead engine
    // back.
    Engine::CurrentScope scope(b);
    Engine::CurrentScope inner(*a);
    a.reset();  // the scoped engine goes while the scope lives
    EXPECT_EQ(&Engine::Current(), &b);
  }
  EXPECT_EQ(&Engine::Current(), &b);
}

// Notes the engine that is current when its entry points run.
class EngineWitness : public Behaviour {
 public:
  // Static because the scene loader makes the components, and one list has to hold the calls from
  // both engines in order.
  static inline std::vector<const Engine*> seen;
  static void DeclareFields(FieldList<EngineWitness>&) {}
  void Awake() override { Note(); }
  void Update() override { Note(); }
  void Note() {
    seen.push_back(&Engine::Current());
    // Compares with the engine that owns this object's scene, at the moment of the call, so a
    // wrong current engine is reported with the object's name.
    EXPECT_EQ(&Engine::Current(), &scene().engine()) << gameObject().name;
  }
};

TEST(EngineCurrent, FramesAndSceneLoadsRunInTheirOwnEngine) {
  TempAssets assetsA, assetsB;
  for (TempAssets* t : {&assetsA, &assetsB})
    t->Write("scenes/Witness.json", R"({"objects": [{"name": "W", "components": [{"type": "EngineWitness"}]}]})");
  EngineWitness::seen.clear();
  TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), EngineWitness);
  Engine a(EngineSettings{assetsA.path()});
  Engine b(EngineSettings{assetsB.path()});
  ASSERT_EQ(&Engine::Current(), &b);
  // Loaded while b is current: the load itself has to switch to a for the Awake calls and switch
  // back afterwards.
  ASSERT_TRUE(a.scenes().LoadSceneNow("Witness"));
  ASSERT_TRUE(b.scenes().LoadSceneNow("Witness"));
  Runner ra(a), rb(b);
  ra.Frame();
  rb.Frame();
  ra.Frame();
  // Two Awakes from the loads (a, b), then one Update for each of the three frames (a, b, a).
  EXPECT_EQ(EngineWitness::seen, (std::vector<const Engine*>{&a, &b, &a, &b, &a}));
  EXPECT_EQ(&Engine::Current(), &b) << "the frames put the current engine back";
  // The list is static and would otherwise keep pointers to engines that die at the end of this
  // test.
  EngineWitness::seen.clear();
}

struct Counter {
  int hits = 0;
  std::vector<std::string>* goneInto = nullptr;
  // Reports its death with the final count, but only when a test has set goneInto; counters in
  // other tests vanish silently.
  ~Counter() {
    if (goneInto) goneInto->push_back("counter " + std::to_string(hits));
  }
};
// The slots hold no values themselves. Each is a key shared by all tests, and Of(engine) gives
// that engine's value.
const EngineSlot<Counter> counterSlot;
const EngineSlot<int> otherSlot;
EngineLocal<int> hearts{3};
EngineLocal<Ref<GameObject>> chosen;

TEST(EngineSlots, EachEngineHasItsOwnValueMadeOnFirstUse) {
  Engine a, b;
  // The first Of() makes the counter with hits at 0, so a ends at 2 and b at 5.
  counterSlot.Of(a).hits += 2;
  counterSlot.Of(b).hits += 5;
  otherSlot.Of(a) = 7;
  EXPECT_EQ(counterSlot.Of(a).hits, 2);
  EXPECT_EQ(counterSlot.Of(b).hits, 5);
  EXPECT_EQ(otherSlot.Of(a), 7);
  EXPECT_EQ(otherSlot.Of(b), 0) << "value-initialised";
  EXPECT_EQ(&counterSlot.Of(a), &counterSlot.Of(a)) << "one value per engine and slot";
}

TEST(EngineSlots, ValuesGoWithTheirEngineAfterItsScene) {
  std::vector<std::string> gone;
  {
    // Declared inside the block so that the engine dies there, while gone, which the destructors
    // write to, is still alive.
    Engine a;
    Counter& c = counterSlot.Of(a);
    c.hits = 4;
    c.goneInto = &gone;
    // An object whose component reads the slot while the engine's scene is torn down.
    struct Reader : Behaviour {
      std::vector<std::string>* into = nullptr;
      // Runs during the scene's teardown and still reaches the engine and its slot, so slot values
      // must outlive the scene.
      ~Reader() override {
        if (into) into->push_back("reader sees " + std::to_string(counterSlot.Of(scene().engine()).hits));
      }
    };
    a.scene().CreateObject("R").AddComponent<Reader>().into = &gone;
  }
  // The reader comes first and still sees 4, not a fresh 0; the counter is destroyed after it.
  EXPECT_EQ(gone, (std::vector<std::string>{"reader sees 4", "counter 4"}));
}

TEST(EngineLocals, ReadAndWriteTheRunningEnginesValue) {
  Engine a;
  Engine b;
  {
    // Plain use of hearts and chosen goes to the current engine, so the scope is what directs
    // these writes to a.
    Engine::CurrentScope in(a);
    EXPECT_EQ(hearts, 3) << "every engine starts from the initial value";
    // 3 - 1 + 10 = 12, the value read back from a further down.
    hearts -= 1;
    hearts += 10;
    GameObject& go = a.scene().CreateObject("Chosen");
    chosen = &go;
    EXPECT_TRUE(chosen);
    EXPECT_EQ(chosen.Get(), &go);
    EXPECT_EQ(chosen->name, "Chosen");
  }
  EXPECT_EQ(hearts, 3) << "b is current again and has its own";
  // The handle set under a is not visible here: b has its own, which starts out null.
  EXPECT_FALSE(chosen);
  EXPECT_EQ(hearts.Of(a), 12);
  const int left = hearts.Of(a);
  EXPECT_LE(left, 12);
  // Outside the scope this writes b's value and must leave a's 12 alone.
  hearts = 1;
  EXPECT_EQ(hearts.Of(b), 1);
  EXPECT_EQ(hearts.Of(a), 12);
  // Of(a) reaches the stored handle itself, so it can be reset without making a current.
  chosen.Of(a).Reset();
  EXPECT_FALSE(chosen.Of(a));
}

}  // namespace
}  // namespace tr::test
