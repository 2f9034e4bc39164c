// The shipped scenes of the scene flow, played by taps where their buttons are drawn: the
// start-up screen to the menu, the menu's three ways on, the story steps to the map, the
// map's back button and its open level, the win and game-over screens' buttons, and the
// home screen's way back to the menu and its sound button.
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "game/BackKey.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/core/headless/SilentAudioDevice.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "game/progress/LevelSelectionLogic.h"
#include "game/progress/SaveLevel.h"
#include "support/game/GameTest.h"

namespace tr::game::testing {
namespace {

class FlowScenesTest : public InputGameTest {
 protected:
  std::string Scene() { return engine_.scene().name(); }
  // The centre of the drawn, active UI object at `path` (view pixels at 1280 x 720).
  Vec2 CentreOf(const std::string& path) {
    for (const ui::UIElement& e : ui::LayOutUI(engine_.scene(), 1280, 720))
      if (e.object->Path() == path) return {e.rect.x + e.rect.w / 2, e.rect.y + e.rect.h / 2};
    throw std::runtime_error("nothing drawn at " + path + " in " + Scene());
  }
  void TapAt(Vec2 at) {
    input_.PointerPress(at);
    Frame();
    input_.PointerRelease(at);
    Frame();
  }
  // Taps the button at `path`, then lets an immediate load happen.
  void Tap(const std::string& path) {
    TapAt(CentreOf(path));
    Frames(2);
  }
  void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  std::vector<std::string> Clicks() {
    std::vector<std::string> clicks;
    for (const std::string& clip : static_cast<SilentAudioDevice&>(engine_.headlessAudio()).PlayedClips())
      if (clip.find("button.wav") != std::string::npos) clicks.push_back(clip);
    return clicks;
  }
};

TEST_F(FlowScenesTest, TheGameOpensOnTheStartUpScreenAndTheMapIsAtBuildIndexOne) {
  EXPECT_EQ(engine_.scenes().SceneNameAt(0), "Startup");
  EXPECT_EQ(engine_.scenes().SceneNameAt(1), "SelectLevel");
  for (const char* kept : {"MyHome", "Home", "Game", "Story1", "Story2", "Win", "GameOver"})
    EXPECT_GE(engine_.scenes().BuildIndexOf(kept), 0) << kept;
}

TEST_F(FlowScenesTest, StartUpShowsLoadingForThreeSecondsThenTheMenu) {
  ASSERT_TRUE(LoadScene("Startup"));
  Frame();
  ui::Text* loading = engine_.scene().Find("StartCanvas/Loading")->GetComponent<ui::Text>();
  EXPECT_EQ(loading->text, "Loading...");
  Seconds(2.9f);
  EXPECT_EQ(Scene(), "Startup");
  Seconds(0.2f);
  EXPECT_EQ(Scene(), "MyHome");
}

TEST_F(FlowScenesTest, TheMenuLeadsToTheMapLevelsTheShopAndTheStory) {
  ASSERT_TRUE(LoadScene("MyHome"));
  Frame();
  Tap("MenuCanvas/Levels");
  EXPECT_EQ(Scene(), "Home");
  EXPECT_EQ(Clicks().size(), 1u) << "the button clicks";

  ASSERT_TRUE(LoadScene("MyHome"));
  Frame();
  Tap("MenuCanvas/Shop");
  EXPECT_EQ(Scene(), "Shop");

  ASSERT_TRUE(LoadScene("MyHome"));
  Frame();
  Tap("MenuCanvas/Story");
  EXPECT_EQ(Scene(), "Story1") << "a fresh start begins with the story";
}

// The menu shows the gold and soul held, and a change to them at once.
TEST_F(FlowScenesTest, TheMenuShowsTheGoldAndSoulHeld) {
  engine_.prefs().SetInt("MONEY", 12345);
  engine_.prefs().SetInt("SOUL", 678);
  ASSERT_TRUE(LoadScene("MyHome"));
  Frame();
  ui::Text& gold = *engine_.scene().Find("MenuCanvas/Gold/Value")->GetComponent<ui::Text>();
  ui::Text& soul = *engine_.scene().Find("MenuCanvas/Soul/Value")->GetComponent<ui::Text>();
  EXPECT_EQ(gold.text, "12345");
  EXPECT_EQ(soul.text, "678");
  engine_.prefs().SetInt("MONEY", 12);
  engine_.prefs().SetInt("SOUL", 3);
  Frame();
  EXPECT_EQ(gold.text, "12");
  EXPECT_EQ(soul.text, "3");
  (void)CentreOf("MenuCanvas/Gold/Value");  // drawn
}

TEST_F(FlowScenesTest, TwoStoryStepsLeadToTheMapAndTheMenuGoesStraightThereAfter) {
  ASSERT_TRUE(LoadScene("Story1"));
  Frame();
  Tap("StoryCanvas/Next");
  ASSERT_EQ(Scene(), "Story2");
  EXPECT_EQ(Pref("Story"), 1);
  Tap("StoryCanvas/Next");
  ASSERT_EQ(Scene(), "SelectLevel");
  EXPECT_EQ(Pref("Story"), 2);

  ASSERT_TRUE(LoadScene("MyHome"));
  Frame();
  Tap("MenuCanvas/Story");
  EXPECT_EQ(Scene(), "SelectLevel");
}

TEST_F(FlowScenesTest, TheMapOpensTheFirstLandAndGoesBackToTheMenu) {
  ASSERT_TRUE(LoadScene("SelectLevel"));
  Frame();
  LevelSelectionLogic& map = *engine_.scene().FindObjectOfType<LevelSelectionLogic>();
  ASSERT_EQ(map.levelList.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(map.levelList[i].LevelIndex, static_cast<int>(i));
    EXPECT_EQ(map.levelList[i].unlocked, i == 0) << "a fresh start opens the first land only";
    EXPECT_EQ(map.levelList[i].LevelObject->sprite, i == 0 ? "menus:level_open" : "menus:level_locked");
  }
  Tap("MapCanvas/Back");
  EXPECT_EQ(Scene(), "MyHome");

  ASSERT_TRUE(LoadScene("SelectLevel"));
  Frame();
  LevelSelectionLogic& again = *engine_.scene().FindObjectOfType<LevelSelectionLogic>();
  ui::Text* hint = engine_.scene().Find("MapCanvas/Hint")->GetComponent<ui::Text>();
  // The view pixel over the first land's medallion, where the camera opened.
  const Vec3 cam = engine_.scene().Find("Main Camera")->transform().position();
  const Vec3 icon = again.levelList[0].LevelObject->transform().position();
  TapAt({(icon.x - cam.x + 10) * 64, (cam.y + 5.625f - icon.y) * 64});
  EXPECT_TRUE(again.text);
  EXPECT_EQ(hint->text, "Loading...");
  Frames(3);
  EXPECT_EQ(Scene(), "LV0");
}

TEST_F(FlowScenesTest, AFinishedLandOpensTheNextAndTheMapOpensThere) {
  SaveLevel::SetBool(engine_.prefs(), "isFinished0", true);
  engine_.prefs().SetInt("startsCount0", 2);
  ASSERT_TRUE(LoadScene("SelectLevel"));
  Frame();
  LevelSelectionLogic& map = *engine_.scene().FindObjectOfType<LevelSelectionLogic>();
  EXPECT_TRUE(map.levelList[1].unlocked);
  EXPECT_FALSE(map.levelList[2].unlocked);
  EXPECT_EQ(map.levelList[0].Stats->sprite, "menus:stars_2");
  EXPECT_TRUE(map.levelList[1].Stats->gameObject().activeSelf());
  const Vec3 cam = engine_.scene().Find("Main Camera")->transform().position();
  const Vec3 next = map.levelList[1].LevelObject->transform().position();
  EXPECT_FLOAT_EQ(cam.x, next.x) << "the map opens on the next land";
}

TEST_F(FlowScenesTest, TheWinScreensButtonComesAfterAMomentAndReturnsToTheMap) {
  ASSERT_TRUE(LoadScene("Win"));
  Frame();
  EXPECT_THROW(CentreOf("EndCanvas/Buttons/Continue"), std::runtime_error) << "not at once";
  Seconds(1.6f);
  Tap("EndCanvas/Buttons/Continue");
  EXPECT_EQ(Scene(), "SelectLevel");
  EXPECT_EQ(Pref("LEVEL"), 1);
}

TEST_F(FlowScenesTest, TheGameOverScreenLeadsBackToTheMapOrTheMenu) {
  for (auto [button, leadsTo] : {std::pair{"Map", "SelectLevel"}, std::pair{"Menu", "MyHome"}}) {
    ASSERT_TRUE(LoadScene("GameOver"));
    Frame();
    Seconds(1.6f);
    Tap(std::string("EndCanvas/Buttons/") + button);
    EXPECT_EQ(Scene(), leadsTo) << button;
  }
}

TEST_F(FlowScenesTest, TheHomeScreenGoesBackToTheMenuAndItsSoundButtonShowsTheState) {
  ASSERT_TRUE(LoadScene("Home"));
  Frame();
  ui::Image* sound = engine_.scene().Find("HomeCanvas/Sound")->GetComponent<ui::Image>();
  EXPECT_EQ(sound->sprite, "ui:btn_sound_on");
  Tap("HomeCanvas/Sound");
  EXPECT_EQ(sound->sprite, "ui:btn_sound_off");
  EXPECT_EQ(Clicks().size(), 0u) << "sound is off now: no click";
  Tap("HomeCanvas/Sound");
  EXPECT_EQ(sound->sprite, "ui:btn_sound_on");
  EXPECT_EQ(Clicks().size(), 1u) << "sound is on again: the tap clicks";
  Tap("HomeCanvas/Menu");
  EXPECT_EQ(Scene(), "MyHome");
}

TEST_F(FlowScenesTest, TheBackKeyStepsBackToTheMenuWhereTheWindowMayQuit) {
  for (const char* scene : {"Story1", "Story2", "SelectLevel", "Win", "GameOver"}) {
    ASSERT_TRUE(LoadScene(scene));
    Frame();
    EXPECT_TRUE(HandleBackKey(engine_)) << scene;
    Frame();
    EXPECT_EQ(Scene(), "MyHome") << scene;
  }
  EXPECT_FALSE(HandleBackKey(engine_)) << "the menu";
  ASSERT_TRUE(LoadScene("Startup"));
  EXPECT_FALSE(HandleBackKey(engine_)) << "the start-up screen";
}

}  // namespace
}  // namespace tr::game::testing
