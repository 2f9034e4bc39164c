// The home screen's level panel: fresh installs, page arithmetic, the lock guard, stars,
// and levels whose map does not ship.
#include <optional>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/HomeManager.h"
#include "game/progress/LevelPanel.h"
#include "support/game/HomeScene.h"
#include "support/common/TempFolder.h"
#include "support/game/ShippedLevelAssets.h"

namespace tr::game::testing {
namespace {

// Drives the home screen's level panel with two inputs, the stored integers and the number of maps
// in the asset folder, and checks which levels it opens, shows and starts. A test first picks the
// shipped maps, which reloads the Home scene, then stores its progress, and then calls Open, so
// that the panel starts with both in place. After that it reads the buttons or calls the panel's
// paging and loading methods directly. Buttons are numbered by their place on the page, so button
// 1 of the second page stands for level 21. Page indices count from 0, while the page text counts
// from 1.
class LevelPanelTest : public HomeScene {
 protected:
  // Sixty levels ship unless a test says otherwise: three full pages.
  void SetUp() override { ShipLevels(60); }
  // The Home scene again, on an asset folder whose maps are Level1 to Level`n`.
  void ShipLevels(int n) {
    levels_.reset();
    levels_.emplace(n);
    // The folder is switched before the scene loads, so that Home is built against the new set of
    // maps. Panels and buttons fetched before this call belong to the previous scene and have to
    // be fetched again.
    engine_.resources().SetAssetFolder(levels_->path());
    ASSERT_TRUE(engine_.scenes().LoadSceneNow("Home"));
  }
  // Opens the panel as the play button does; its start step runs on the next frame.
  LevelPanel& Open() {
    engine_.scene().FindObjectOfType<HomeManager>()->ShowLevelPanel();
    Frame();
    return The<LevelPanel>();
  }
  // The panel before it is shown, too.
  LevelPanel& Panel() {
    // The search starts at the scene's roots and passes true to include inactive objects, because
    // the panel is not active until it is shown.
    for (GameObject* root : engine_.scene().rootObjects())
      if (auto* p = root->GetComponentInChildren<LevelPanel>(true)) return *p;
    // An ASSERT cannot be used in a function that returns a value, so the failure is recorded here
    // and the lookup below supplies the reference to return.
    ADD_FAILURE() << "no level panel";
    return The<LevelPanel>();
  }
  // n runs from 1 to 20 on every page. The result of Find is dereferenced directly, so the button
  // has to exist.
  GameObject& Button(int n) { return *Find("HomeCanvas/LevelPanel/Frame/Grid/Level " + std::to_string(n)); }
  ui::Text& Number(int n) { return *Button(n).transform().Find("Text")->gameObject().GetComponent<ui::Text>(); }
  ui::Image& Star(int n) { return *Button(n).transform().Find("Star")->gameObject().GetComponent<ui::Image>(); }

  // Held in an optional so that a test can swap the asset folder midway. It is empty until SetUp
  // ships the first set.
  std::optional<ShippedLevelAssets> levels_;
};

TEST_F(LevelPanelTest, AFreshInstallShowsLevelOneOpenAndStoresIt) {
  Open();
  // Nothing was stored before, so opening the panel is what writes the 1.
  EXPECT_EQ(Pref("Level"), 1);
  EXPECT_EQ(Button(1).GetComponent<ui::Image>()->sprite, "ui:level_open");
  EXPECT_TRUE(Number(1).enabled());
  EXPECT_EQ(Number(1).text, "1");
  EXPECT_FALSE(Star(1).enabled()) << "never cleared: no star";
  // The first locked button and the last one on the page stand for the range between them.
  for (int n : {2, 20}) {
    EXPECT_EQ(Button(n).GetComponent<ui::Image>()->sprite, "ui:level_locked");
    EXPECT_FALSE(Number(n).enabled());
    EXPECT_FALSE(Star(n).enabled());
  }
}

TEST_F(LevelPanelTest, PagesCountTwentyLevelsAndStopAtTheEnds) {
  engine_.prefs().SetInt("Level", 60);
  LevelPanel& panel = Open();
  // The page text is refreshed by a frame, so a Frame comes before each check of it. panelIndex
  // changes within the call and can be read at once.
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
  // From index 1 the first call reaches index 2, the last page for 60 levels at 20 a page, and the
  // second has to leave it there.
  panel.NextPanel();
  EXPECT_EQ(panel.panelIndex, 2) << "no page after the last";
}

TEST_F(LevelPanelTest, LoadLevelStartsOnlyOpenLevels) {
  struct Case {
    int unlocked, pages, index;
    int expectedLevel;  // 0: stays on the home screen
  };
  // The level asked for is 20 * pages + index. With 22 unlocked, button 3 on the second page means
  // level 23 and is refused, while with 45 unlocked, button 5 on the third page means exactly 45
  // and starts.
  for (const Case& c : {Case{1, 0, 1, 1}, Case{1, 0, 2, 0}, Case{21, 1, 1, 21}, Case{22, 1, 3, 0}, Case{45, 2, 5, 45}}) {
    SCOPED_TRACE("Level " + std::to_string(c.unlocked) + ", page " + std::to_string(c.pages + 1) + ", button " +
                 std::to_string(c.index));
    // An accepted case ends in the Game scene, so each case loads Home again before it looks for
    // the panel.
    ASSERT_TRUE(engine_.scenes().LoadSceneNow("Home"));
    engine_.prefs().SetInt("Level", c.unlocked);
    // Clearing this first lets an expected 0 show that a refused call wrote nothing.
    engine_.prefs().SetInt("CurrentLevel", 0);
    LevelPanel& panel = Open();
    for (int i = 0; i < c.pages; ++i) panel.NextPanel();
    panel.LoadLevel(c.index);
    EXPECT_EQ(Pref("CurrentLevel"), c.expectedLevel);
    // LoadLevel only queues the switch, and the next frame carries it out. The loading screen is
    // therefore looked up before that frame, while Home is still the current scene.
    EXPECT_EQ(engine_.scenes().hasPendingSwitch(), c.expectedLevel != 0);
    EXPECT_EQ(Find("HomeCanvas/Loading") != nullptr, c.expectedLevel != 0) << "the loading screen shows";
    if (c.expectedLevel) Frame();
    EXPECT_EQ(engine_.scene().name(), c.expectedLevel ? "Game" : "Home");
  }
}

// The level scene missing from the game: the log names it and the panel stays usable,
// not hidden behind a loading cover that never goes.
TEST_F(LevelPanelTest, ALevelSceneThatCannotLoadLeavesThePanelUsable) {
  LevelPanel& panel = Open();
  tr::test::TempFolder empty("no-scenes");
  engine_.resources().SetAssetFolder(empty.path());
  LogCapture log;
  panel.LoadLevel(1);
  Frame();
  EXPECT_EQ(engine_.scene().name(), "Home");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "\"Game\""));
  EXPECT_EQ(Find("HomeCanvas/Loading"), nullptr) << "no loading cover";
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
    if (sprite) { EXPECT_EQ(Star(n).sprite, sprite); }
  }
}

TEST_F(LevelPanelTest, AnUnlockedLevelWithoutAMapIsLocked) {
  ShipLevels(3);
  engine_.prefs().SetInt("Level", 4);  // level 3 cleared
  // Level 4 gets a star too, so that its hidden star below comes from the missing map and not from
  // a missing value.
  for (int n = 1; n <= 4; ++n) engine_.prefs().SetInt("Star" + std::to_string(n), 2);
  Open();
  for (int n = 1; n <= 3; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    EXPECT_EQ(Button(n).GetComponent<ui::Image>()->sprite, "ui:level_open");
    EXPECT_TRUE(Number(n).enabled());
    EXPECT_EQ(Number(n).text, std::to_string(n));
    EXPECT_TRUE(Star(n).enabled());
  }
  EXPECT_EQ(Button(4).GetComponent<ui::Image>()->sprite, "ui:level_locked");
  EXPECT_FALSE(Number(4).enabled());
  EXPECT_FALSE(Star(4).enabled()) << "a stored star does not open it";
  EXPECT_EQ(Pref("Level"), 4) << "the stored progress stays for when level 4 ships";
}

TEST_F(LevelPanelTest, LoadLevelRefusesALevelWithoutAMap) {
  struct Case {
    int shipped, unlocked, index;
    int expectedLevel;  // 0: stays on the home screen
  };
  // All cases stay on the first page, so the index is the level itself. The third is the control:
  // level 3 ships and starts, whereas with no maps at all even level 1 is refused.
  for (const Case& c : {Case{3, 4, 4, 0}, Case{3, 60, 20, 0}, Case{3, 4, 3, 3}, Case{0, 1, 1, 0}}) {
    SCOPED_TRACE(std::to_string(c.shipped) + " levels ship, Level " + std::to_string(c.unlocked) + ", button " +
                 std::to_string(c.index));
    ShipLevels(c.shipped);
    engine_.prefs().SetInt("Level", c.unlocked);
    engine_.prefs().SetInt("CurrentLevel", 0);
    Open().LoadLevel(c.index);
    EXPECT_EQ(Pref("CurrentLevel"), c.expectedLevel);
    EXPECT_EQ(engine_.scenes().hasPendingSwitch(), c.expectedLevel != 0);
    if (c.expectedLevel) Frame();
    EXPECT_EQ(engine_.scene().name(), c.expectedLevel ? "Game" : "Home");
  }
}

TEST_F(LevelPanelTest, PagesStopAtTheLastPageHoldingAShippedLevel) {
  struct Case {
    int shipped;
    int maxPanelIndex;  // -1: the scene's
    int lastPage;
  };
  // The last page is the smaller of maxPanelIndex and the page holding the last shipped level: 20
  // levels end on index 0, 21 on index 1 and 41 on index 2. With no levels shipped, one page
  // remains. The last two cases let the panel's own limit apply.
  for (const Case& c : {Case{0, -1, 0}, Case{3, -1, 0}, Case{20, -1, 0}, Case{21, -1, 1}, Case{41, -1, 2},
                        Case{60, -1, 2}, Case{60, 1, 1}, Case{3, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.shipped) + " levels ship, maxPanelIndex " + std::to_string(c.maxPanelIndex));
    ShipLevels(c.shipped);
    // Progress far beyond the shipped levels leaves the maps as the only thing that can lock a
    // button.
    engine_.prefs().SetInt("Level", 1000);
    // Fetched before Open, so that a changed limit is already set when the panel's start step
    // runs.
    LevelPanel* panel = &Panel();
    if (c.maxPanelIndex >= 0) panel->maxPanelIndex = c.maxPanelIndex;
    Open();
    Frame();
    EXPECT_EQ(panel->pageText->text, "1/" + std::to_string(c.lastPage + 1));
    // Five steps are more than any case has pages, so the surplus calls test the stop.
    for (int i = 0; i < 5; ++i) panel->NextPanel();
    EXPECT_EQ(panel->panelIndex, c.lastPage);
    Frame();
    EXPECT_EQ(panel->pageText->text, std::to_string(c.lastPage + 1) + "/" + std::to_string(c.lastPage + 1));
    // The last page opens its shipped levels and locks the buttons after them.
    const int firstOnPage = LevelPanel::kLevelsPerPage * c.lastPage + 1;
    // With 21 levels shipped, the last page begins at level 21, so button 1 shows its number and
    // buttons 2 to 20 do not.
    for (int b = 1; b <= LevelPanel::kLevelsPerPage; ++b)
      EXPECT_EQ(Number(b).enabled(), firstOnPage + b - 1 <= c.shipped) << "button " << b;
  }
}

TEST_F(LevelPanelTest, TheSceneLeavesThePagesToTheShippedMaps) {
  // Room for more pages than the maps fill: a new level needs no scene edit to appear.
  EXPECT_GE(Panel().maxPanelIndex, 2);
}

}  // namespace
}  // namespace tr::game::testing
