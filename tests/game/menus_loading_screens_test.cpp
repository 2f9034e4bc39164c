// The loading screens: what starts each one, the pulsing "Loading...", the full wait before
// the load, where each leads, and a scene that cannot be loaded.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "game/menus/LoadingScreen.h"
#include "game/menus/LoadingText.h"
#include "game/progress/LevelSelectionLogic.h"
#include "support/game/FlowWorld.h"

namespace tr::game::testing {
namespace {

// A screen: a canvas with the text "Tap!" in a light blue, and the component under test.
std::string Screen(const std::string& component) {
  return R"([
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Label", "components": [{"type": "Text", "text": "Tap!", "color": [0.2, 0.6, 1, 1]}]}]},
    {"name": "Screen", "components": [)" + component + R"(]}])";
}

class LoadingScreenTest : public FlowWorld {
 protected:
  LoadingScreenTest() {
    for (const char* name : {"MyHome", "Target", "LV0", "LV4"}) WriteEmptyScene(name);
  }
  ui::Text& Label() { return *engine_.scene().Find("Canvas/Label")->GetComponent<ui::Text>(); }
  LoadingScreen& Loader() { return *engine_.scene().FindObjectOfType<LoadingScreen>(); }
};

struct LeadCase {
  const char* name;
  const char* component;  // "loadingText" is set to the label
  bool startsOnTap;
  int level;  // "LEVEL", or -1 for none stored
  const char* leadsTo;
};

class LoadingScreenLeads : public LoadingScreenTest, public ::testing::WithParamInterface<LeadCase> {};

// The screen's own load finishes within two frames; it still waits the full 3 s first.
TEST_P(LoadingScreenLeads, ShowsLoadingForTheWholeWaitThenOpensItsScene) {
  const LeadCase& c = GetParam();
  if (c.level >= 0) engine_.prefs().SetInt("LEVEL", c.level);
  WriteScene("Screen", Screen(std::string(c.component).replace(std::string(c.component).find('}'), 0,
                                                                R"(, "loadingText": "Canvas/Label")")));
  ASSERT_TRUE(Open("Screen"));
  Frame();
  if (c.startsOnTap) {
    RunFor(5);
    EXPECT_EQ(Label().text, "Tap!") << "nothing starts before the tap";
    EXPECT_FALSE(Loader().loadScene);
    engine_.prefs().SetInt("LEVEL", c.level < 0 ? 99 : c.level);  // read at the tap, not at start
    if (c.level < 0) engine_.prefs().DeleteKey("LEVEL");
    Tap({100, 100});
  }
  EXPECT_TRUE(Loader().loadScene);
  EXPECT_EQ(Label().text, "Loading...");
  RunFor(2.9f);
  EXPECT_EQ(SceneName(), "Screen");
  EXPECT_EQ(Label().text, "Loading...");
  RunFor(0.2f);
  EXPECT_EQ(SceneName(), c.leadsTo);
  EXPECT_FALSE(log_.Contains(LogLevel::Error, ""));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LoadingScreenLeads,
    ::testing::Values(LeadCase{"LoadMenu", R"({"type": "LoadMenu"})", false, -1, "MyHome"},
                      LeadCase{"LoadScene", R"({"type": "LoadScene", "tscene": "Target"})", false, -1, "Target"},
                      LeadCase{"SceneLoaderWithoutLevel", R"({"type": "SceneLoader"})", true, -1, "LV0"},
                      LeadCase{"SceneLoaderAtTheLastLevel", R"({"type": "SceneLoader"})", true, 4, "LV4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadingScreenPulse, IsATriangleWaveOfTwoSeconds) {
  struct Case {
    float t, alpha;
  };
  for (Case c : {Case{0, 0}, Case{0.25f, 0.25f}, Case{1, 1}, Case{1.5f, 0.5f}, Case{2, 0}, Case{3.25f, 0.75f},
                 Case{10.5f, 0.5f}})
    EXPECT_FLOAT_EQ(LoadingScreen::PulseAlpha(c.t), c.alpha) << "t = " << c.t;
}

TEST_F(LoadingScreenTest, TheTextFadesWithTheClockAndKeepsItsColour) {
  WriteScene("Screen", Screen(R"({"type": "LoadScene", "tscene": "Target", "loadingText": "Canvas/Label"})"));
  ASSERT_TRUE(Open("Screen"));
  for (int i = 0; i < 100; ++i) {
    Frame();
    const Color c = Label().color;
    ASSERT_FLOAT_EQ(c.a, LoadingScreen::PulseAlpha(engine_.time.time())) << "frame " << i;
    ASSERT_EQ((Color{c.r, c.g, c.b, 1}), (Color{0.2f, 0.6f, 1, 1}));
  }
}

// The selection map starts the level's load itself; its loading text only shows it.
TEST_F(LoadingScreenTest, LoadingTextFollowsTheMapsFlagAndNeverLoadsByItself) {
  WriteScene("Screen", Screen(R"({"type": "LevelSelectionLogic"},
                                  {"type": "LoadingText", "loadingText": "Canvas/Label", "Level": "Screen"})"));
  ASSERT_TRUE(Open("Screen"));
  RunFor(5);
  EXPECT_EQ(Label().text, "Tap!") << "the map never raised its flag";
  engine_.scene().FindObjectOfType<LevelSelectionLogic>()->text = true;
  Frame();
  EXPECT_EQ(Label().text, "Loading...");
  RunFor(10);
  EXPECT_EQ(SceneName(), "Screen");
  EXPECT_EQ(Label().text, "Loading...") << "it goes on until the map's own load replaces the scene";

  // The map gives its load up: the text goes back and shows again for the next one.
  engine_.scene().FindObjectOfType<LevelSelectionLogic>()->text = false;
  Frame();
  EXPECT_EQ(Label().text, "Tap!");
  EXPECT_FLOAT_EQ(Label().color.a, 1);
  engine_.scene().FindObjectOfType<LevelSelectionLogic>()->text = true;
  Frame();
  EXPECT_EQ(Label().text, "Loading...");
}

struct FailCase {
  const char* name;
  bool broken;  // the scene is there but cannot be read; else it is not in the game
};

class LoadingScreenFails : public LoadingScreenTest, public ::testing::WithParamInterface<FailCase> {};

// A scene that cannot be loaded is named in the log and the screen goes on: the text goes
// back, and a screen the player started can be started again.
TEST_P(LoadingScreenFails, NamesTheSceneAndTheScreenGoesOn) {
  if (GetParam().broken) assets_.Write("scenes/LV2.json", "{not json");
  engine_.prefs().SetInt("LEVEL", 2);
  WriteScene("Screen", Screen(R"({"type": "SceneLoader", "loadingText": "Canvas/Label"})"));
  ASSERT_TRUE(Open("Screen"));
  Frame();
  Tap({640, 360});
  RunFor(3.2f);
  EXPECT_EQ(SceneName(), "Screen");
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"LV2\""));
  EXPECT_EQ(Label().text, "Tap!");
  EXPECT_FLOAT_EQ(Label().color.a, 1);
  EXPECT_FALSE(Loader().loadScene) << "ready for another tap";

  log_.Clear();
  Tap({640, 360});
  EXPECT_EQ(Label().text, "Loading...");
  RunFor(3.2f);
  EXPECT_TRUE(log_.Contains(LogLevel::Error, "\"LV2\""));
}

INSTANTIATE_TEST_SUITE_P(Scenes, LoadingScreenFails,
                         ::testing::Values(FailCase{"NotInTheGame", false}, FailCase{"Broken", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A screen that started by itself does not start again: it would only fail again.
TEST_F(LoadingScreenTest, AStartUpScreenThatCannotLoadStaysQuiet) {
  WriteScene("Screen", Screen(R"({"type": "LoadScene", "tscene": "Nowhere", "loadingText": "Canvas/Label"})"));
  ASSERT_TRUE(Open("Screen"));
  RunFor(10);
  EXPECT_EQ(SceneName(), "Screen");
  EXPECT_EQ(log_.Count(LogLevel::Error, "\"Nowhere\""), 2) << "the scene manager's line and the screen's";
  EXPECT_EQ(Label().text, "Tap!");
}

}  // namespace
}  // namespace tr::game::testing
