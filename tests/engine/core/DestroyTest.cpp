// Deferred destroys and checked handles.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Objects.h"

namespace tr::test {
namespace {

// gtest builds a new fixture for each test, so each starts with its own engine and an empty
// journal.
class DestroyTest : public ::testing::Test, public EngineFixture {};

// Destroys its target during Update: the target must survive until the end of the frame.
class Killer : public Behaviour {
 public:
  Ref<GameObject> target;
  bool targetAliveAfterDestroy = false;
  void Update() override {
    // In the second frame the handle already reads null, and dereferencing it below would be
    // invalid.
    if (!target) return;
    Destroy(*target);
    // Read straight after the call, because by the time the test regains control the frame's end
    // has removed the target.
    targetAliveAfterDestroy = static_cast<bool>(target);
  }
};

TEST_F(DestroyTest, DestroyWaitsForTheEndOfTheFrameThenHandlesReadNull) {
  GameObject& victim = scene().CreateObject("Victim");
  GameObject& child = scene().CreateObject("Kid", &victim.transform());
  child.AddComponent<Probe>();
  Ref<GameObject> handle(&victim);
  // A handle to a component one level down shows that destroying the parent takes the child's
  // components too.
  Ref<Probe> childProbe(child.GetComponent<Probe>());
  Killer& k = scene().CreateObject("Killer").AddComponent<Killer>();
  k.target = handle;
  runner.Frame();
  EXPECT_TRUE(k.targetAliveAfterDestroy);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(handle.Get(), nullptr);
  // Being the last entry for Kid, it also shows that no step reached the probe after its
  // OnDestroy.
  EXPECT_EQ(JournalOf("Kid.").back(), "Kid.OnDestroy");
  EXPECT_EQ(scene().Find("Victim"), nullptr);
  runner.Frame();  // nothing left to call into
}

TEST_F(DestroyTest, AMarkedObjectGetsNoStepsAndIsNotFound) {
  GameObject& go = scene().CreateObject("Gone");
  go.tag = "T";
  go.AddComponent<Probe>();
  runner.Frame();
  // Drops the entries of the first frame, so the comparison below covers just what follows the
  // destroy.
  Journal().clear();
  Destroy(go);
  EXPECT_EQ(scene().FindWithTag("T"), nullptr);
  runner.Frame();
  // The whole journal is compared: an Update in the frame after the mark would show up as an extra
  // entry.
  EXPECT_EQ(Journal(), (std::vector<std::string>{"Gone.OnDisable", "Gone.OnDestroy"}));
}

TEST_F(DestroyTest, DestroyingAComponentRemovesOnlyIt) {
  GameObject& go = scene().CreateObject("Host");
  Probe& p = go.AddComponent<Probe>();
  Ref<Probe> ref(&p);
  Destroy(p);
  EXPECT_EQ(go.GetComponent<Probe>(), nullptr);  // lookups skip it at once
  runner.Frame();
  EXPECT_FALSE(ref);
  // The host must outlive its component, through the same frame end that removed the probe.
  EXPECT_TRUE(Ref<GameObject>(&go));
  Destroy(go.transform());  // refused: the object needs its transform
  runner.Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Transform cannot be destroyed"));
}

TEST_F(DestroyTest, DestroyTwiceAndDestroyImmediate) {
  GameObject& go = scene().CreateObject("Twice");
  go.AddComponent<Probe>();
  Destroy(go);
  Destroy(go);
  runner.Frame();
  // Two marks before the frame's end must still lead to a single OnDestroy.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Twice.OnDestroy"), 1);

  GameObject& now = scene().CreateObject("Now");
  Ref<GameObject> ref(&now);
  DestroyImmediate(now);
  // No frame runs in between: the immediate form clears handles before it returns.
  EXPECT_FALSE(ref);
}

TEST_F(DestroyTest, HandlesCompareByTarget) {
  GameObject& a = scene().CreateObject("A");
  Ref<GameObject> r1(&a), r2(&a), none;
  EXPECT_TRUE(r1 == r2);
  EXPECT_TRUE(none == nullptr);
  DestroyImmediate(a);
  // Compared by what they read now, so a handle whose target has gone equals one that never had a
  // target.
  EXPECT_TRUE(r1 == none);  // both read null now
}

}  // namespace
}  // namespace tr::test
