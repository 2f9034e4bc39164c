// The in-level HUD through the real Game scene and HUD template: hearts, the timer and its
// one time-out, the game-over routine's choice between the continue offer and the
// game-over panel, buying a continue, and pause freezing the death wait.
#include <gtest/gtest.h>

#include <array>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/UILayout.h"
#include "engine/ui/UISystem.h"
#include "game/BackKey.h"
#include "game/progress/PrefKeys.h"
#include "support/game/HudScene.h"

namespace tr::game::testing {
namespace {

class HudTest : public HudScene {};

TEST_F(HudTest, HeartsShowOneToThreeFromTheLeftAndNoneOtherwise) {
  ASSERT_TRUE(LoadHud());
  Frames(1);
  struct Case {
    int n;
    std::array<bool, 3> shown;
  };
  const Case cases[] = {{3, {true, true, true}},    {2, {true, true, false}},  {1, {true, false, false}},
                        {0, {false, false, false}}, {4, {false, false, false}}, {-1, {false, false, false}}};
  ASSERT_EQ(Hud().heart.size(), 3u);
  for (const Case& c : cases) {
    GameManager::SetHeart(c.n);  // the way the level manager reaches the HUD
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Shown(Hud().heart[i]), c.shown[i]) << "n = " << c.n << ", icon " << i;
  }
}

TEST_F(HudTest, LevelStartShowsOneHeartAndTheSavedCoins) {
  engine_.prefs().SetInt(PrefKeys::Coin, 37);
  ASSERT_TRUE(LoadHud());
  Frames(2);
  EXPECT_TRUE(Shown(Hud().heart[0]));
  EXPECT_FALSE(Shown(Hud().heart[1]));
  EXPECT_EQ(TextOf(Hud().coinValueText), "37");
  GameManager::_gotCoin = 41;  // a coin collected
  Frames(1);
  EXPECT_EQ(TextOf(Hud().coinValueText), "41");
}

TEST_F(HudTest, TimerShowsTheSecondsLeftRoundedUp) {
  ASSERT_TRUE(LoadHud());
  Hud().timeMax = 100;
  Seconds(30);
  EXPECT_EQ(TextOf(Hud().timerText), "70");
  EXPECT_FALSE(GameManager::isGameOver);
}

TEST_F(HudTest, TimeRunsOutOnceWithoutKillingThePlayer) {
  ASSERT_TRUE(LoadHud());
  Hud().timeMax = 2;
  Seconds(1.9);
  EXPECT_FALSE(GameManager::isGameOver);
  Seconds(0.2);
  EXPECT_TRUE(GameManager::isGameOver);
  EXPECT_EQ(TextOf(Hud().timerText), "0");
  Seconds(5);
  EXPECT_EQ(Played("out_of_time.wav"), 1);
  EXPECT_EQ(GameManager::_heart, 1);
  EXPECT_FALSE(Player().BehaviorState.IsDead);
}

TEST_F(HudTest, NoTimeLimitTimesOutInTheFirstFrame) {
  ASSERT_TRUE(LoadHud());
  Hud().timeMax = 0;
  Frames(1);
  EXPECT_TRUE(GameManager::isGameOver);
  EXPECT_EQ(Played("out_of_time.wav"), 1);
}

// How the level ends, the coins held, and what the player sees when.
struct GameOverCase {
  const char* name;
  bool byDeath;  // else the time runs out
  int coins;
  int price;
  double panelAfter;  // seconds from the first frame (a 1 s limit) or the death
  bool offer;         // the continue offer, else the game-over panel
};

class HudGameOverTest : public HudScene, public ::testing::WithParamInterface<GameOverCase> {};

TEST_P(HudGameOverTest, ShowsTheContinueOfferOnlyWhenTheCounterPays) {
  const GameOverCase& c = GetParam();
  engine_.prefs().SetInt(PrefKeys::Coin, c.coins);
  ASSERT_TRUE(LoadHud());
  Hud().coinToRetrieve = c.price;
  Hud().timeMax = c.byDeath ? 300 : 1;
  Frames(1);
  if (c.byDeath) LevelManager::Instance->KillPlayer();
  if (c.byDeath) { EXPECT_FALSE(Shown(Hud().heart[0])); }  // the only heart is gone at once
  Seconds(c.panelAfter - 0.1);
  EXPECT_FALSE(Shown(Hud().maskPanel));
  EXPECT_EQ(TimeScale(), 1);
  Seconds(0.2);
  EXPECT_TRUE(Shown(Hud().maskPanel));
  EXPECT_EQ(Shown(Hud().retrievePanel), c.offer);
  EXPECT_EQ(Shown(Hud().gameOverPanel), !c.offer);
  EXPECT_EQ(TimeScale(), 0);
  // Only the game-over panel saves the counter.
  EXPECT_EQ(Pref(PrefKeys::Coin), c.coins);
  if (!c.offer) {
    engine_.prefs().SetInt(PrefKeys::Coin, -5);
    Hud().ShowGameOver();
    EXPECT_EQ(Pref(PrefKeys::Coin), c.coins);
  }
}

INSTANTIATE_TEST_SUITE_P(Ends, HudGameOverTest,
                         ::testing::Values(GameOverCase{"TimeOutShortOfThePrice", false, 40, 50, 2.0, false},
                                           GameOverCase{"DeathWithEnough", true, 120, 50, 3.0, true},
                                           GameOverCase{"DeathExactlyThePrice", true, 50, 50, 3.0, true},
                                           GameOverCase{"DeathShortOfThePrice", true, 49, 50, 3.0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, RetrieveBuysAHeartAndPutsThePlayerBackAtTheCheckpoint) {
  engine_.prefs().SetInt(PrefKeys::Coin, 120);
  ASSERT_TRUE(LoadHud());
  Hud().coinToRetrieve = 50;
  Frames(1);
  LevelManager::Instance->currentCheckPoint = {2, -8, 0};
  LevelManager::Instance->KillPlayer();
  Seconds(3.1);
  ASSERT_TRUE(Shown(Hud().retrievePanel));
  Hud().Retrieve();
  EXPECT_EQ(GameManager::_gotCoin, 70);
  EXPECT_EQ(GameManager::_heart, 1);
  EXPECT_TRUE(Shown(Hud().heart[0]));
  EXPECT_FALSE(Shown(Hud().heart[1]));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Shown(Hud().maskPanel));
  EXPECT_FALSE(Shown(Hud().retrievePanel));
  EXPECT_FALSE(Player().BehaviorState.IsDead);
  EXPECT_FLOAT_EQ(Player().transform().position().x, 2);
  EXPECT_EQ(Pref(PrefKeys::Coin), 120);  // saved only at game over or level clear
  Frames(1);
  EXPECT_EQ(TextOf(Hud().coinValueText), "70");
}

TEST_F(HudTest, RetrieveThatCannotBePaidBuysNothing) {
  engine_.prefs().SetInt(PrefKeys::Coin, 10);
  ASSERT_TRUE(LoadHud());
  Hud().coinToRetrieve = 50;
  Frames(1);
  LevelManager::Instance->KillPlayer();
  Seconds(3.1);
  ASSERT_TRUE(Shown(Hud().gameOverPanel));
  Hud().Retrieve();
  EXPECT_EQ(GameManager::_gotCoin, 10);
  EXPECT_EQ(GameManager::_heart, 0);
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Player().BehaviorState.IsDead);
}

TEST_F(HudTest, PauseFreezesTheDeathWait) {
  engine_.prefs().SetInt(PrefKeys::Coin, 120);
  ASSERT_TRUE(LoadHud());
  Frames(1);
  LevelManager::Instance->KillPlayer();
  Seconds(1);
  Hud().Pause();
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Shown(Hud().pausePanel));
  EXPECT_TRUE(Shown(Hud().maskPanel));
  Seconds(10);
  EXPECT_FALSE(Shown(Hud().retrievePanel));
  Hud().Resume();
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Shown(Hud().pausePanel));
  EXPECT_FALSE(Shown(Hud().maskPanel));
  Seconds(1.9);
  EXPECT_FALSE(Shown(Hud().retrievePanel));
  Seconds(0.2);
  EXPECT_TRUE(Shown(Hud().retrievePanel));
}

// Escape / the back key in a level pauses and resumes; over the continue offer or the
// game-over panel it does nothing (their buttons decide), and it never quits the game.
TEST_F(HudTest, BackKeyPausesAndResumesButLeavesTheOtherPanels) {
  ASSERT_TRUE(LoadHud());
  Frames(1);
  EXPECT_TRUE(HandleBackKey(engine_));
  EXPECT_EQ(TimeScale(), 0);
  EXPECT_TRUE(Shown(Hud().pausePanel));
  EXPECT_TRUE(HandleBackKey(engine_));
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_FALSE(Shown(Hud().pausePanel));
  Hud().ShowGameOver();
  EXPECT_TRUE(HandleBackKey(engine_));
  EXPECT_FALSE(Shown(Hud().pausePanel));
  EXPECT_TRUE(Shown(Hud().gameOverPanel));
  EXPECT_EQ(TimeScale(), 0);
}

TEST_F(HudTest, ReplayAndHomeUnpauseOnlyWhenTheSceneLoads) {
  ASSERT_TRUE(LoadHud());
  Frames(1);
  Hud().Pause();
  Hud().Replay();
  EXPECT_EQ(TimeScale(), 1);
  Frames(1);
  EXPECT_EQ(engine_.scene().name(), "Game");
  ASSERT_NE(GameManager::UIManager_.Get(), nullptr);
  Frames(1);
  EXPECT_FALSE(Shown(Hud().pausePanel));
}

// Every button of the HUD template calls an operation that exists, on the HUD's own objects.
TEST_F(HudTest, EveryHudButtonIsBoundToAnOperation) {
  ASSERT_TRUE(LoadHud());
  GameObject& hud = Hud().gameObject();
  std::vector<ui::Button*> buttons = hud.GetComponentsInChildren<ui::Button>(true);
  EXPECT_GE(buttons.size(), 10u);
  for (ui::Button* b : buttons) {
    const ComponentType* type = ComponentRegistry::Instance().Find(b->component);
    ASSERT_NE(type, nullptr) << b->gameObject().name;
    EXPECT_NE(type->Method(b->method), nullptr) << b->gameObject().name << " -> " << b->method;
    ASSERT_NE(b->target.Get(), nullptr) << b->gameObject().name;
    EXPECT_TRUE(b->target->transform().IsChildOf(hud.transform())) << b->gameObject().name;
  }
}

}  // namespace
}  // namespace tr::game::testing

namespace tr::game::testing {
namespace {

// On a 6-inch phone at 2400 x 1080 a canvas unit is about 1/11.5 mm: every button of the
// level's HUD, on the bar and in each panel, answers a finger at least 7 mm across (81
// units) around its middle, however small its picture (the pause button's is 64 units).
TEST_F(HudTest, EveryButtonTakesTapsAtLeastSevenMillimetresAcrossOnAPhone) {
  ASSERT_TRUE(LoadHud());
  Frames(1);
  GameObject& hud = Hud().gameObject();
  std::vector<GameObject*> panels{nullptr};  // the bar alone first
  for (Transform* child : hud.transform().children())
    if (child->gameObject().name.size() > 5 && child->gameObject().name.ends_with("Panel"))
      panels.push_back(&child->gameObject());
  ASSERT_GE(panels.size(), 5u);
  const ui::UISystem& taps = engine_.scene().System<ui::UISystem>();
  constexpr int w = 1920, h = 1080;  // the 16:9 view a 2400 x 1080 screen shows between bars
  int checked = 0;
  for (GameObject* open : panels) {
    for (GameObject* p : panels)
      if (p) p->SetActive(p == open);
    if (open)
      if (Transform* reward = open->transform().Find("Prize/Double")) reward->gameObject().SetActive(true);
    for (const ui::UIElement& e : ui::LayOutUI(engine_.scene(), w, h)) {
      ui::Button* b = e.object->GetComponent<ui::Button>();
      if (!b || !b->isActiveAndEnabled()) continue;
      const Vec2 mid{e.rect.x + e.rect.w / 2, e.rect.y + e.rect.h / 2};
      const float r = 40 * e.scale;
      for (Vec2 d : {Vec2{0, 0}, Vec2{-r, 0}, Vec2{r, 0}, Vec2{0, -r}, Vec2{0, r}}) {
        if (mid.y + d.y < 0) continue;  // above the view's top edge
        EXPECT_EQ(taps.ButtonAt(mid + d, w, h), b) << e.object->Path() << " at " << d.x << ", " << d.y;
      }
      ++checked;
    }
  }
  EXPECT_GE(checked, 12) << "the bar's and the panels' buttons";
}

}  // namespace
}  // namespace tr::game::testing
