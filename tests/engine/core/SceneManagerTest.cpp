// Scene loads: immediate and background, build indices, persistence, failures.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/headless/MemoryPrefStore.h"

namespace tr::test {
namespace {

// Loads small scene files through the SceneManager and checks what is active, what survives and in
// which order objects end and begin. LoadSceneNow switches before it returns, LoadScene leaves the
// switch to the next frame the runner steps, and LoadSceneAsync hands back an operation that can
// be held before activation. Probe components write their lifecycle calls to a shared journal,
// which the tests search for the order of events. A load that fails leaves the active scene as it
// was.
class SceneManagerTest : public ::testing::Test, public EngineFixture {
 protected:
  SceneManagerTest() {
    // A scene's place in this list is its build index, so One is 0 and Two is 1. Bad has a file
    // but no entry: it can be reached by name, yet has no index.
    assets.Write("scenes/build.json", R"({"scenes": ["One", "Two"]})");
    assets.Write("scenes/One.json", R"({"objects": [{"name": "InOne", "components": [{"type": "Probe"}]}]})");
    assets.Write("scenes/Two.json", R"({"objects": [{"name": "InTwo", "components": [{"type": "Probe"}]}]})");
    assets.Write("scenes/Bad.json", R"({"objects": [{"name": "X", "components": [{"type": "NoSuchType"}]}]})");
  }
  SceneManager& sm() { return engine.scenes(); }
};

TEST_F(SceneManagerTest, LoadSceneSwitchesAtTheEndOfTheFrame) {
  ASSERT_TRUE(sm().LoadSceneNow("One"));
  EXPECT_EQ(sm().activeSceneName(), "One");
  EXPECT_EQ(sm().activeSceneBuildIndex(), 0);
  runner.Frame();
  ASSERT_TRUE(sm().LoadScene(1));
  EXPECT_NE(scene().Find("InOne"), nullptr);  // still the old scene this frame
  // Clearing here leaves only the calls made during the switch, so the positions compared below
  // belong to that one frame.
  Journal().clear();
  runner.Frame();
  EXPECT_EQ(sm().activeSceneName(), "Two");
  EXPECT_EQ(scene().Find("InOne"), nullptr);
  ASSERT_NE(scene().Find("InTwo"), nullptr);
  // The old scene's objects end before the new ones begin; Start waits for the next frame.
  const auto& j = Journal();
  // An entry that is not in the journal gets the journal's length as its position, so a missing
  // OnDestroy fails the comparison below.
  auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
  EXPECT_LT(at("InOne.OnDestroy"), at("InTwo.Awake"));
  EXPECT_EQ(std::count(j.begin(), j.end(), "InTwo.Start"), 0);
  runner.Frame();
  // Awake and OnEnable fill places 0 and 1 during the switch, so Start, which comes a frame later,
  // is at 2.
  EXPECT_EQ(JournalOf("InTwo.")[2], "InTwo.Start");
}

TEST_F(SceneManagerTest, ASceneChangeHandsTheStoreItsWritesToSave) {
  MemoryPrefStore store;
  engine.SetPrefs(&store);
  ASSERT_TRUE(sm().LoadSceneNow("One"));
  // The count is taken after the first load, so that only flushes caused by later scene changes
  // are measured against it.
  const int afterFirst = store.flushCount;
  ASSERT_TRUE(sm().LoadScene("Two"));
  runner.Frame();
  EXPECT_EQ(store.flushCount, afterFirst + 1);
  // A scene that cannot be built changes nothing, so there is nothing new to save.
  EXPECT_FALSE(sm().LoadSceneNow("Bad"));
  EXPECT_EQ(store.flushCount, afterFirst + 1);
  // The store is a local that dies with the test body, while the fixture's engine lives on, so the
  // engine must let go of the pointer first.
  engine.SetPrefs(nullptr);
}

TEST_F(SceneManagerTest, DontDestroyOnLoadKeepsAnObjectAndItsChildren) {
  ASSERT_TRUE(sm().LoadSceneNow("One"));
  GameObject& board = scene().CreateObject("SoundBoard");
  GameObject& child = scene().CreateObject("Channel", &board.transform());
  child.AddComponent<Probe>();
  // Only the parent is marked; the child has to survive because it hangs below it. The Ref tests
  // false once its object is destroyed, so it shows the child's fate without touching it.
  sm().DontDestroyOnLoad(board);
  Ref<GameObject> keep(&child);
  sm().LoadScene("Two");
  runner.Frame();
  EXPECT_TRUE(keep);
  EXPECT_NE(scene().Find("SoundBoard/Channel"), nullptr);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Channel.OnDestroy"), 0);
  // The end scenes clear everything else.
  sm().DestroyAllActiveObjects();
  runner.Frame();
  EXPECT_TRUE(keep);
  EXPECT_EQ(scene().Find("InTwo"), nullptr);
}

TEST_F(SceneManagerTest, BackgroundLoadsReportProgressAndWaitForActivation) {
  ASSERT_TRUE(sm().LoadSceneNow("One"));
  auto op = sm().LoadSceneAsync("Two");
  ASSERT_TRUE(op);
  // This is set before any frame runs, so the load can't activate on its own. Progress then climbs
  // without falling back and rests at 0.9 until activation is allowed; the next frame makes the
  // switch and takes it to 1.
  op->allowSceneActivation = false;
  float last = op->progress();
  for (int i = 0; i < 5; ++i) {
    runner.Frame();
    EXPECT_GE(op->progress(), last);
    last = op->progress();
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(sm().activeSceneName(), "One");  // the current scene keeps running
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->allowSceneActivation = true;
  runner.Frame();
  EXPECT_TRUE(op->isDone());
  EXPECT_FALSE(op->failed());
  EXPECT_FLOAT_EQ(op->progress(), 1);
  EXPECT_EQ(sm().activeSceneName(), "Two");
}

TEST_F(SceneManagerTest, AScenThatCannotBeBuiltLeavesTheCurrentOne) {
  ASSERT_TRUE(sm().LoadSceneNow("One"));
  std::string why;
  EXPECT_FALSE(sm().LoadSceneNow("Bad", &why));
  EXPECT_NE(why.find("unknown component type \"NoSuchType\""), std::string::npos) << why;
  EXPECT_EQ(sm().activeSceneName(), "One");
  EXPECT_NE(scene().Find("InOne"), nullptr);
  // X stands in the failed scene's file, so finding it would mean that a half-built scene had
  // leaked into the current one.
  EXPECT_EQ(scene().Find("X"), nullptr);
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "InOne.OnDestroy"), 0);
  // Unknown names and indices are refused up front.
  EXPECT_FALSE(sm().LoadScene("Nowhere"));
  EXPECT_FALSE(sm().LoadScene(7));
  EXPECT_FALSE(sm().LoadScene("../templates/X"));
  EXPECT_EQ(sm().LoadSceneAsync("Nowhere"), nullptr);
  // LoadScene takes effect in a frame, so one has to run to show that the refused calls left no
  // switch pending.
  runner.Frame();
  EXPECT_EQ(sm().activeSceneName(), "One");
}

TEST_F(SceneManagerTest, BuildList) {
  EXPECT_EQ(sm().sceneCountInBuildSettings(), 2);
  EXPECT_EQ(sm().SceneNameAt(1), "Two");
  // An index past the end gives an empty name, and a name outside the list gives -1, even when a
  // scene file of that name exists.
  EXPECT_EQ(sm().SceneNameAt(2), "");
  EXPECT_EQ(sm().BuildIndexOf("One"), 0);
  EXPECT_EQ(sm().BuildIndexOf("Bad"), -1);
}

}  // namespace
}  // namespace tr::test
