// Order of the entry points across a scene, for objects made during play, and when
// objects are deactivated.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Objects.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"

namespace tr::test {
namespace {

using Steps = std::vector<std::string>;

class LifecycleTest : public ::testing::Test, public EngineFixture {};

// A behaviour whose Awake looks for another object of the scene: it must find objects
// that come after it in the file, because creation steps run once everything is built.
class Seeker : public Behaviour {
 public:
  bool foundLater = false;
  void Awake() override { foundLater = GameObject::Find("Later") != nullptr; }
};

TEST_F(LifecycleTest, SceneCreationStepsRunInFileOrderThenStartsBeforeTheFirstUpdate) {
  assets.Write("scenes/Order.json", R"({"objects": [
    {"name": "A", "components": [{"type": "Probe"}], "children": [
      {"name": "A1", "components": [{"type": "Probe"}]}]},
    {"name": "B", "components": [{"type": "Probe"}]},
    {"name": "Off", "active": false, "components": [{"type": "Probe"}]}
  ]})");
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Order"));
  EXPECT_EQ(Journal(), (Steps{"A.Awake", "A.OnEnable", "A1.Awake", "A1.OnEnable", "B.Awake", "B.OnEnable"}));
  Journal().clear();
  runner.Frame();
  // Starts all come before any frame step; inactive objects get nothing.
  EXPECT_EQ(JournalOf("A.").front(), "A.Start");
  Steps starts, updates;
  for (const auto& e : Journal()) {
    if (e.find(".Start") != std::string::npos) starts.push_back(e);
    if (e.find(".Update") != std::string::npos) updates.push_back(e);
  }
  EXPECT_EQ(starts, (Steps{"A.Start", "A1.Start", "B.Start"}));
  EXPECT_EQ(updates, (Steps{"A.Update", "A1.Update", "B.Update"}));
  EXPECT_TRUE(JournalOf("Off.").empty());
}

TEST_F(LifecycleTest, CreationStepsSeeTheWholeScene) {
  TR_REGISTER_COMPONENT(ComponentRegistry::Instance(), Seeker);
  assets.Write("scenes/Seek.json", R"({"objects": [
    {"name": "First", "components": [{"type": "Seeker"}]}, {"name": "Later"}]})");
  ASSERT_TRUE(engine.scenes().LoadSceneNow("Seek"));
  EXPECT_TRUE(scene().Find("First")->GetComponent<Seeker>()->foundLater);
}

TEST_F(LifecycleTest, ObjectsMadeDuringPlayAwakeAtOnceAndStartBeforeTheirFirstUpdate) {
  runner.Frame();
  GameObject& go = scene().CreateObject("New");
  go.AddComponent<Probe>();
  EXPECT_EQ(Journal(), (Steps{"New.Awake", "New.OnEnable"}));
  runner.Frame();
  EXPECT_EQ(JournalOf("New.")[2], "New.Start");
  EXPECT_EQ(JournalOf("New.").back(), "New.LateUpdate");
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "New.Update"), 1);
}

TEST_F(LifecycleTest, FixedStepsFollowTheAccumulator) {
  scene().CreateObject("P").AddComponent<Probe>();
  // 0.02 s steps in 1/60 s frames: 50 steps per second of game time.
  runner.RunFrames(60);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "P.FixedUpdate"), 50);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "P.Update"), 60);
  Journal().clear();
  engine.time.SetTimeScale(0);
  runner.RunFrames(30);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "P.FixedUpdate"), 0);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "P.Update"), 30);
}

TEST_F(LifecycleTest, DeactivationStopsStepsAndRoutinesOfTheWholeSubtree) {
  GameObject& parent = scene().CreateObject("Parent");
  GameObject& child = scene().CreateObject("Child", &parent.transform());
  Probe& p = child.AddComponent<Probe>();
  int ticks = 0;
  auto counter = [](int* n) -> Routine {
    for (;;) {
      ++*n;
      co_await NextFrame();
    }
  };
  runner.Frame();
  p.StartRoutine(counter(&ticks));
  runner.Frame();
  const int before = ticks;
  Journal().clear();
  parent.SetActive(false);
  EXPECT_EQ(Journal(), (Steps{"Child.OnDisable"}));
  EXPECT_FALSE(child.activeInHierarchy());
  EXPECT_TRUE(child.activeSelf());
  runner.RunFrames(3);
  EXPECT_EQ(Journal(), (Steps{"Child.OnDisable"}));
  EXPECT_EQ(ticks, before);
  EXPECT_EQ(scene().routines().RunningCount(p), 0u);
  // Back on: OnEnable again, no second Awake or Start; the routine stays stopped.
  Journal().clear();
  parent.SetActive(true);
  runner.Frame();
  EXPECT_EQ(JournalOf("Child.").front(), "Child.OnEnable");
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Child.Awake"), 0);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Child.Start"), 0);
  EXPECT_EQ(ticks, before);
}

TEST_F(LifecycleTest, AnObjectFirstActivatedLaterAwakesThen) {
  GameObject& go = scene().CreateObject("Late");
  go.SetActive(false);
  go.AddComponent<Probe>();
  runner.Frame();
  EXPECT_TRUE(Journal().empty());
  go.SetActive(true);
  EXPECT_EQ(Journal(), (Steps{"Late.Awake", "Late.OnEnable"}));
  runner.Frame();
  EXPECT_EQ(JournalOf("Late.")[2], "Late.Start");
}

TEST_F(LifecycleTest, ADisabledBehaviourAwakesButGetsNoStepsUntilEnabled) {
  GameObject& go = scene().CreateObject("D");
  go.SetActive(false);
  Probe& p = go.AddComponent<Probe>();
  p.SetEnabled(false);
  go.SetActive(true);
  runner.Frame();
  EXPECT_EQ(Journal(), (Steps{"D.Awake"}));
  p.SetEnabled(true);
  runner.Frame();
  EXPECT_EQ(JournalOf("D.")[1], "D.OnEnable");
  EXPECT_EQ(JournalOf("D.")[2], "D.Start");
  Journal().clear();
  p.SetEnabled(false);
  runner.Frame();
  EXPECT_EQ(Journal(), (Steps{"D.OnDisable"}));
}

// A Start that makes the next link of a chain, and an OnDestroy that destroys it: chains
// longer than the frame loop follows in one pass are cut, told in the log, and go on in
// the next pass; nothing is lost.
class StartChain : public Behaviour {
 public:
  static inline int started = 0;
  int left = 0;
  void Start() override {
    ++started;
    if (left > 0) scene().CreateObject("link").AddComponent<StartChain>().left = left - 1;
  }
};
class DestroyChain : public Behaviour {
 public:
  Ref<GameObject> next;
  void OnDestroy() override {
    if (next) Destroy(*next);
  }
};

TEST_F(LifecycleTest, ChainsTooLongForOnePassAreCutToldAndFinishedLater) {
  constexpr int kLinks = 100;  // more than the 64 rounds a pass follows
  StartChain::started = 0;
  scene().CreateObject("first").AddComponent<StartChain>().left = kLinks - 1;
  scene().RunPendingStarts();
  EXPECT_EQ(StartChain::started, 64);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Start steps kept making objects")) << "the cut is told";
  runner.Frame();
  EXPECT_EQ(StartChain::started, kLinks) << "the rest started in the next passes";

  std::vector<Ref<GameObject>> links;
  for (int i = 0; i < kLinks; ++i) links.emplace_back(&scene().CreateObject("d"));
  for (int i = 0; i + 1 < kLinks; ++i) links[i]->AddComponent<DestroyChain>().next = links[i + 1];
  Destroy(*links[0]);
  runner.Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "destroys kept destroying more"));
  EXPECT_FALSE(links[63]) << "64 rounds went at the frame's end";
  EXPECT_TRUE(links[kLinks - 1]);
  runner.Frame();
  for (const auto& link : links) EXPECT_FALSE(link) << "the rest went at the next frame's end";
}

}  // namespace
}  // namespace tr::test
