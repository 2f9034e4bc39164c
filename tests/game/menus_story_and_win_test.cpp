// The story steps ("Story" counting, saved at once), the way into the scene levels' map
// (LoadLevel), and the win screen's button ("LEVEL" stops at 4; back to build index 1).
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/headless/MemoryPrefStore.h"
#include "game/menus/SceneControl.h"
#include "game/menus/WinControl.h"
#include "support/game/FlowWorld.h"

namespace tr::game::testing {
namespace {

// Presses the scene buttons by calling their components' methods directly, then checks the stored
// counters and which scene is open some frames later. The constructor writes the build list and
// small scenes, so each test only has to open one and run a frame before looking up its component.
// Preferences outlive a scene change, and the tests rely on that: a count written in one scene is
// read in the next.
class StoryAndWinTest : public FlowWorld {
 protected:
  StoryAndWinTest() {
    WriteBuildList(R"(["Startup", "Map", "Story1", "Story2", "Win"])");
    for (const char* name : {"Startup", "Map"}) WriteEmptyScene(name);
    WriteScene("Story1", R"([{"name": "Next", "components": [{"type": "SceneControl", "scene": "Story2"}]}])");
    WriteScene("Story2", R"([{"name": "Next", "components": [{"type": "SceneControl", "scene": "Map"}]}])");
    WriteScene("Win", R"([{"name": "Win", "components": [{"type": "WinControl"}]}])");
  }
  // A running total, so a test takes the value before the call and expects one more. The cast
  // holds only while the headless store is a MemoryPrefStore.
  int Flushes() { return static_cast<MemoryPrefStore&>(engine_.headlessPrefs()).flushCount; }
  template <class T>
  T& The() {
    // Looked up anew on each call, since a scene change replaces the component. It throws because
    // gtest's ASSERT macros need a function returning void.
    T* t = engine_.scene().FindObjectOfType<T>();
    if (!t) throw std::runtime_error("no such component in " + SceneName());
    return *t;
  }
};

TEST_F(StoryAndWinTest, EachStoryStepIsCountedAndSavedBeforeTheNextScene) {
  ASSERT_TRUE(Open("Story1"));
  Frame();
  EXPECT_EQ(The<SceneControl>().story, 0) << "no \"Story\" yet";
  const int flushes = Flushes();
  The<SceneControl>().LoadScene();
  EXPECT_EQ(Pref("Story"), 1);
  EXPECT_EQ(Flushes(), flushes + 1) << "saved at once, not with the scene change";
  Frames(2);
  ASSERT_EQ(SceneName(), "Story2");
  EXPECT_EQ(The<SceneControl>().story, 1);
  The<SceneControl>().LoadScene();
  Frames(2);
  EXPECT_EQ(SceneName(), "Map");
  EXPECT_EQ(Pref("Story"), 2);
}

TEST_F(StoryAndWinTest, AStoryStepCountsOnFromWhatIsStored) {
  // Set before the scene opens, because the component already holds the stored count before its
  // button is pressed.
  engine_.prefs().SetInt("Story", 7);
  ASSERT_TRUE(Open("Story2"));
  Frame();
  The<SceneControl>().LoadScene();
  EXPECT_EQ(Pref("Story"), 8) << "the count is not capped";
}

TEST_F(StoryAndWinTest, WinsMoveLevelOnUpToFourAndReturnToBuildIndexOne) {
  struct Case {
    int before;  // -1: missing
    int after;
  };
  // From 3 the win gives 4 and from 4 it stays; 9 stays 9, so the limit stops the counting but
  // does not lower a larger value.
  for (Case c : {Case{-1, 1}, Case{0, 1}, Case{3, 4}, Case{4, 4}, Case{9, 9}}) {
    if (c.before < 0) engine_.prefs().DeleteKey("LEVEL");
    else engine_.prefs().SetInt("LEVEL", c.before);
    ASSERT_TRUE(Open("Win"));
    Frame();
    const int flushes = Flushes();
    The<WinControl>().Tolevelselect();
    EXPECT_EQ(Pref("LEVEL"), c.after) << "from " << c.before;
    EXPECT_EQ(Flushes(), flushes + 1);
    Frame();
    // Build indices count from 0: "Startup" is 0 and "Map" is 1.
    EXPECT_EQ(SceneName(), "Map") << "the scene at build index 1";
  }
}

TEST_F(StoryAndWinTest, FiveWinsFromAFreshStartStopAtFour) {
  std::vector<int> levels;
  // Nothing resets "LEVEL" between rounds, so each win counts on from the one before.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Open("Win"));
    Frame();
    The<WinControl>().Tolevelselect();
    Frame();
    levels.push_back(Pref("LEVEL"));
  }
  EXPECT_EQ(levels, (std::vector<int>{1, 2, 3, 4, 4}));
}

TEST_F(StoryAndWinTest, LoadLevelOpensTheMapInTheBackground) {
  WriteScene("Gate", R"([{"name": "Gate", "components": [{"type": "LoadLevel"}]}])");
  WriteEmptyScene("SelectLevel");
  ASSERT_TRUE(Open("Gate"));
  Frame();
  EXPECT_EQ(SceneName(), "Gate") << "a background load takes a frame or two";
  Frames(3);
  EXPECT_EQ(SceneName(), "SelectLevel");
}

}  // namespace
}  // namespace tr::game::testing
