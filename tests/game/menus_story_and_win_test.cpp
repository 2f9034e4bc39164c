// The story steps ("Story" counting, saved at once), the menu's way into the story or the
// scene levels' map (LoadNewScene, LoadLevel), the win screen's button ("LEVEL" stops at 4;
// back to build index 1), and buttons whose scene cannot be loaded.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/headless/MemoryPrefStore.h"
#include "game/menus/LoadNewScene.h"
#include "game/menus/SceneControl.h"
#include "game/menus/WinControl.h"
#include "game/play/GameEnd.h"
#include "support/game/FlowWorld.h"

namespace tr::game::testing {
namespace {

class StoryAndWinTest : public FlowWorld {
 protected:
  StoryAndWinTest() {
    WriteBuildList(R"(["Startup", "Map", "Story1", "Story2", "Win"])");
    for (const char* name : {"Startup", "Map"}) WriteEmptyScene(name);
    WriteScene("Story1", R"([{"name": "Next", "components": [{"type": "SceneControl", "scene": "Story2"}]}])");
    WriteScene("Story2", R"([{"name": "Next", "components": [{"type": "SceneControl", "scene": "Map"}]}])");
    WriteScene("Win", R"([{"name": "Win", "components": [{"type": "WinControl"}]}])");
    WriteScene("Menu", R"([{"name": "Menu", "components": [{"type": "LoadNewScene"}]}])");
    for (const char* name : {"SelectLevel", "Shop"}) WriteEmptyScene(name);
  }
  int Flushes() { return static_cast<MemoryPrefStore&>(engine_.headlessPrefs()).flushCount; }
  template <class T>
  T& The() {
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

TEST_F(StoryAndWinTest, TheMenuLeadsIntoTheStoryUntilTwoStepsAreBehindThePlayer) {
  struct Case {
    int story;  // -1: missing
    const char* leadsTo;
  };
  for (Case c : {Case{-1, "Story1"}, Case{0, "Story1"}, Case{1, "Story1"}, Case{2, "SelectLevel"}, Case{5, "SelectLevel"}}) {
    if (c.story < 0) engine_.prefs().DeleteKey("Story");
    else engine_.prefs().SetInt("Story", c.story);
    ASSERT_TRUE(Open("Menu"));
    Frame();
    engine_.prefs().SetInt("Story", 9);  // read at start, not at the tap
    The<LoadNewScene>().Tolevelselect();
    Frame();
    EXPECT_EQ(SceneName(), c.leadsTo) << "Story " << c.story;
  }
}

TEST_F(StoryAndWinTest, TwoStoryStepsFromAFreshStartThenTheMenuOpensTheMap) {
  ASSERT_TRUE(Open("Menu"));
  Frame();
  The<LoadNewScene>().Tolevelselect();
  Frame();
  ASSERT_EQ(SceneName(), "Story1");
  for (const char* next : {"Story2", "Map"}) {
    Frame();
    The<SceneControl>().LoadScene();
    Frame();
    ASSERT_EQ(SceneName(), next);
  }
  EXPECT_EQ(Pref("Story"), 2);
  ASSERT_TRUE(Open("Menu"));
  Frame();
  The<LoadNewScene>().Tolevelselect();
  Frame();
  EXPECT_EQ(SceneName(), "SelectLevel");
}

TEST_F(StoryAndWinTest, TheMenuOpensTheShopAndAnySceneItsButtonNames) {
  ASSERT_TRUE(Open("Menu"));
  Frame();
  The<LoadNewScene>().UpgradeRoom();
  Frame();
  EXPECT_EQ(SceneName(), "Shop");
  ASSERT_TRUE(Open("Menu"));
  Frame();
  The<LoadNewScene>().LoadAnyScene("Story2");
  Frame();
  EXPECT_EQ(SceneName(), "Story2");
}

// A button leading to a scene that is not in the game: the log names the scene, the player
// stays where they are, and pressing again counts nothing twice.
TEST_F(StoryAndWinTest, AButtonWhoseSceneIsMissingNamesItAndTheSceneGoesOn) {
  ASSERT_TRUE(Open("Menu"));
  Frame();
  The<LoadNewScene>().LoadAnyScene("Nowhere");
  Frames(2);
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"Nowhere\""));

  WriteScene("Story1", R"([{"name": "Next", "components": [{"type": "SceneControl", "scene": "Nowhere"}]}])");
  ASSERT_TRUE(Open("Story1"));
  Frame();
  for (int i = 0; i < 3; ++i) {
    The<SceneControl>().LoadScene();
    Frame();
  }
  EXPECT_EQ(SceneName(), "Story1");
  EXPECT_EQ(Pref("Story"), 1) << "one step, however often pressed";
}

TEST_F(StoryAndWinTest, AWinWithoutTheMapAtBuildIndexOneCountsOnce) {
  WriteBuildList(R"(["Startup"])");  // read at the first load, below
  engine_.prefs().SetInt("LEVEL", 2);
  ASSERT_TRUE(Open("Win"));
  Frame();
  for (int i = 0; i < 3; ++i) {
    The<WinControl>().Tolevelselect();
    Frame();
  }
  EXPECT_EQ(SceneName(), "Win");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "build index 1"));
  EXPECT_EQ(Pref("LEVEL"), 3) << "one win, however often pressed";
}

// The map opens the level after a finished one: winning scene level n records it finished.
TEST_F(StoryAndWinTest, AWonSceneLevelIsFinishedOnTheMap) {
  struct Case {
    const char* scene;
    bool win;
    const char* key;  // the finished flag written, or "" for none
  };
  for (Case c : {Case{"LV2", true, "isFinished2"}, Case{"LV0", true, "isFinished0"}, Case{"LV12", true, "isFinished12"},
                 Case{"LV3", false, ""}, Case{"Level", true, ""}, Case{"LV1b", true, ""}, Case{"LV", true, ""}}) {
    SCOPED_TRACE(c.scene);
    for (const PrefEntry& e : engine_.prefs().Entries()) engine_.prefs().DeleteKey(e.key);
    WriteScene(c.scene, R"([{"name": "End", "components": [{"type": "GameEnd"}]}])");
    WriteEmptyScene("GameOver");
    ASSERT_TRUE(Open(c.scene));
    Frame();
    if (c.win) The<GameEnd>().GameWin();
    else The<GameEnd>().GameLose();
    Frames(3);
    EXPECT_EQ(SceneName(), c.win ? "Win" : "GameOver");
    if (*c.key) {
      EXPECT_EQ(Pref(c.key), 1);
      EXPECT_EQ(Pref(std::string("startsCount") + (c.key + 10)), 3);
    } else {
      EXPECT_TRUE(engine_.prefs().Entries().empty()) << engine_.prefs().Entries().front().key;
    }
  }
}

TEST_F(StoryAndWinTest, ALevelWhoseEndSceneIsMissingGoesOn) {
  WriteScene("Level", R"([{"name": "End", "components": [{"type": "GameEnd"}]}, {"name": "Rock", "components": []}])");
  ASSERT_TRUE(Open("Level"));
  Frame();
  The<GameEnd>().GameLose();  // there is no "GameOver" in this world
  Frames(3);
  EXPECT_EQ(SceneName(), "Level");
  EXPECT_NE(engine_.scene().Find("Rock"), nullptr) << "nothing cleared";
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"GameOver\""));
  The<GameEnd>().GameWin();
  Frames(3);
  EXPECT_EQ(SceneName(), "Win");
}

}  // namespace
}  // namespace tr::game::testing
