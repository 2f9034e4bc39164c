// The home screen's level panel: fresh installs, page arithmetic, the lock guard, stars.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/HomeManager.h"
#include "game/progress/LevelPanel.h"
#include "menus_fixture.h"

namespace tr::game::testing {
namespace {

class LevelPanelTest : public HomeScene {
 protected:
  // Opens the panel as the play button does; its start step runs on the next frame.
  LevelPanel& Open() {
    engine_.scene().FindObjectOfType<HomeManager>()->ShowLevelPanel();
    Frame();
    return The<LevelPanel>();
  }
  GameObject& Button(int n) { return *Find("HomeCanvas/LevelPanel/Frame/Grid/Level " + std::to_string(n)); }
  ui::Text& Number(int n) { return *Button(n).transform().Find("Text")->gameObject().GetComponent<ui::Text>(); }
  ui::Image& Star(int n) { return *Button(n).transform().Find("Star")->gameObject().GetComponent<ui::Image>(); }
};

TEST_F(LevelPanelTest, AFreshInstallShowsLevelOneOpenAndStoresIt) {
  Open();
  EXPECT_EQ(Pref("Level"), 1);
  EXPECT_EQ(Button(1).GetComponent<ui::Image>()->sprite, "ui:level_open");
  EXPECT_TRUE(Number(1).enabled());
  EXPECT_EQ(Number(1).text, "1");
  EXPECT_FALSE(Star(1).enabled()) << "never cleared: no star";
  for (int n : {2, 20}) {
    EXPECT_EQ(Button(n).GetComponent<ui::Image>()->sprite, "ui:level_locked");
    EXPECT_FALSE(Number(n).enabled());
    EXPECT_FALSE(Star(n).enabled());
  }
}

TEST_F(LevelPanelTest, PagesCountTwentyLevelsAndStopAtTheEnds) {
  engine_.prefs().SetInt("Level", 60);
  LevelPanel& panel = Open();
  Frame();
  EXPECT_EQ(panel.pageText->text, "1/3");
  panel.PrePanel();
  EXPECT_EQ(panel.panelIndex, 0) << "no page before the first";
  panel.NextPanel();
  Frame();
  EXPECT_EQ(panel.pageText->text, "2/3");
  EXPECT_EQ(Number(1).text, "21");
  EXPECT_EQ(Number(20).text, "40");
  panel.NextPanel();
  panel.NextPanel();
  EXPECT_EQ(panel.panelIndex, 2) << "no page after the last";
}

TEST_F(LevelPanelTest, LoadLevelStartsOnlyOpenLevels) {
  struct Case {
    int unlocked, pages, index;
    int expectedLevel;  // 0: stays on the home screen
  };
  for (const Case& c : {Case{1, 0, 1, 1}, Case{1, 0, 2, 0}, Case{21, 1, 1, 21}, Case{22, 1, 3, 0}, Case{45, 2, 5, 45}}) {
    SCOPED_TRACE("Level " + std::to_string(c.unlocked) + ", page " + std::to_string(c.pages + 1) + ", button " +
                 std::to_string(c.index));
    ASSERT_TRUE(engine_.scenes().LoadSceneNow("Home"));
    engine_.prefs().SetInt("Level", c.unlocked);
    engine_.prefs().SetInt("CurrentLevel", 0);
    LevelPanel& panel = Open();
    for (int i = 0; i < c.pages; ++i) panel.NextPanel();
    panel.LoadLevel(c.index);
    EXPECT_EQ(Pref("CurrentLevel"), c.expectedLevel);
    EXPECT_EQ(engine_.scenes().hasPendingSwitch(), c.expectedLevel != 0);
    EXPECT_EQ(Find("HomeCanvas/Loading") != nullptr, c.expectedLevel != 0) << "the loading screen shows";
    if (c.expectedLevel) Frame();
    EXPECT_EQ(engine_.scene().name(), c.expectedLevel ? "Game" : "Home");
  }
}

TEST_F(LevelPanelTest, ButtonsShowTheStarsOfTheLatestClear) {
  engine_.prefs().SetInt("Level", 6);
  const std::pair<int, const char*> stars[] = {{0, nullptr}, {1, "ui:stars_1"}, {2, "ui:stars_2"},
                                               {3, "ui:stars_3"}, {7, "ui:stars_3"}, {-1, nullptr}};
  for (int n = 1; n <= 6; ++n) engine_.prefs().SetInt("Star" + std::to_string(n), stars[n - 1].first);
  Open();
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE("Star" + std::to_string(n) + " = " + std::to_string(stars[n - 1].first));
    const char* sprite = stars[n - 1].second;
    EXPECT_EQ(Star(n).enabled(), sprite != nullptr);
    if (sprite) EXPECT_EQ(Star(n).sprite, sprite);
  }
}

}  // namespace
}  // namespace tr::game::testing
