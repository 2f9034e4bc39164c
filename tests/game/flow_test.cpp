// Level flow through the real Game scene: the start banner, the finish flag and the
// castle gate, the level-clear sequence's grading, unlocking and saving, and the way on
// to the next level.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/level/LevelLoad.h"
#include "game/play/CameraController.h"
#include "game/play/OpenGame.h"
#include "game/progress/PrefKeys.h"
#include "support/game/HudScene.h"
#include "support/game/ShippedLevelAssets.h"

namespace tr::game::testing {
namespace {

// Runs the level flow with a made-up set of shipped maps. Tests store their prefs first, then call
// LoadHud, then run a frame before touching the HUD, because the level start takes its values from
// the prefs.
class FlowTest : public HudScene {
 protected:
  // Twelve levels ship unless a test says otherwise, so the levels cleared here have one after them.
  FlowTest() { ShipLevels(12); }
  // Maps Level1 to Level`n` in the asset folder of the next LoadHud.
  void ShipLevels(int n) {
    // The old set is destroyed before the new one is built, so two never exist side by side. The
    // engine holds only the path it was last given, so the new path has to be handed over each
    // time.
    levels_.reset();
    levels_.emplace(n);
    engine_.resources().SetAssetFolder(levels_->path());
  }
  // A shown button bound to `method`, as the player would find it on the HUD.
  bool ButtonShown(const std::string& method) {
    // A hidden button with the same method does not count, and the search goes on past it to the
    // next one.
    for (ui::Button* b : engine_.scene().FindObjectsOfType<ui::Button>())
      if (b->method == method && b->isActiveAndEnabled()) return true;
    return false;
  }
  // Looked up anew on each call, so after NextLevel has loaded the scene again this gives the new
  // scene's banner. A reference kept from before a load must not be used after it.
  OpenGame& Banner() { return *Hud().gameObject().GetComponentInChildren<OpenGame>(true); }
  // Map pixels become world units at 32 to one, with y turned downwards: (2048, 288) gives (64,
  // -9, 0).
  Vec3 FinishAt() const { return {kFinishX / 32.0f, -(kFinishY / 32.0f), 0}; }
  // Exists only after LoadHud(level, true), which puts the finish on the map.
  GameObject& Flag() { return *engine_.scene().Find("Finish/Flag"); }
  // Puts the player at `x` right of the pole, on the finish's ground line, and lets
  // physics see it.
  void PlayerAt(float x) {
    // x = 0 touches the pole, x = 3 reaches the castle gate and x = -2 is clear of both.
    Player().transform().SetPosition(FinishAt() + Vec3{x, 0.5f, 0});
    Frames(2);
  }
  // Clears the level with a chosen time left. The timer is set right before LevelClear, with no
  // frame between, so the grade comes from exactly these numbers. The wait of 1.1 s is 66 frames,
  // a little more than the second that passes before the level-clear panel shows.
  void ClearWith(float timeLeft, float timeMax = 100) {
    Hud().timeMax = timeMax;
    Hud().currentTimer = timeLeft;
    Hud().LevelClear();
    Seconds(1.1);
  }

  std::optional<ShippedLevelAssets> levels_;
};

TEST(StarGrade, ThreeFromThreeQuartersTwoFromHalfElseOne) {
  struct Case {
    float left, max;
    int stars;
  };
  // Each threshold is tried on the line and just below it. 150 of 200 earns three stars because
  // the share counts (0.75), not the seconds, and a timer slightly below zero still gives one
  // star.
  const Case cases[] = {{100, 100, 3}, {75, 100, 3}, {74.99f, 100, 2}, {50, 100, 2},
                        {49.99f, 100, 1}, {0, 100, 1}, {-0.5f, 100, 1}, {150, 200, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(UIManager::StarsFor(c.left, c.max), c.stars) << c.left << " of " << c.max;
}

TEST_F(FlowTest, BannerNamesTheLevelAndSlidesAway) {
  ASSERT_TRUE(LoadHud(12));
  Frames(1);
  OpenGame& banner = Banner();
  EXPECT_EQ(TextOf(banner.levelText), "LEVEL 12 READY!!!");
  const Vec2 top = banner._top->anchoredPosition, bottom = banner._bottom->anchoredPosition;
  // With the first frame this makes 118 frames, just short of two seconds. The next 0.6 s covers
  // both the end of the standing time and the whole slide.
  Seconds(1.95);
  EXPECT_EQ(banner._top->anchoredPosition, top);  // still standing
  EXPECT_TRUE(banner.gameObject().activeInHierarchy());
  EXPECT_EQ(TimeScale(), 1);  // the player can already move
  Seconds(0.6);
  EXPECT_FALSE(banner.gameObject().activeInHierarchy());
  EXPECT_FLOAT_EQ(banner._top->anchoredPosition.y, top.y + 500);
  EXPECT_FLOAT_EQ(banner._bottom->anchoredPosition.y, bottom.y - 500);
}

// Hiding the banner does not wait for the slide to end: with _time at 1 the halves have covered
// about 250 of their 500 units when the banner goes.
TEST_F(FlowTest, SlowBannerHalvesAreHalfWayWhenTheBannerGoes) {
  ASSERT_TRUE(LoadHud(3));
  OpenGame& banner = Banner();
  banner._time = 1;
  const float top = banner._top->anchoredPosition.y;
  Seconds(3);
  EXPECT_FALSE(banner.gameObject().activeInHierarchy());
  EXPECT_NEAR(banner._top->anchoredPosition.y - top, 250, 20);
}

TEST_F(FlowTest, BannerWithoutAStoredLevelShowsZero) {
  ASSERT_TRUE(LoadHud(1));
  // Deleted after the load but before the first frame, which is early enough: the text comes from
  // the stored key, not from the level that was loaded.
  engine_.prefs().DeleteKey(PrefKeys::CurrentLevel);
  Frames(1);
  EXPECT_EQ(TextOf(Banner().levelText), "LEVEL 0 READY!!!");
}

TEST_F(FlowTest, FlagPoleStopsTheCameraAndLowersTheFlagNineUnitsAnEntry) {
  ASSERT_TRUE(LoadHud(1, true));
  Frames(1);
  const float top = Flag().transform().position().y;
  EXPECT_TRUE(CameraController::Instance->FollowsPlayer());
  PlayerAt(0);
  EXPECT_FALSE(CameraController::Instance->FollowsPlayer());
  // About half of a one-second drop of 9 units, so near 4.5. The bounds of 3 and 6 leave room for
  // the frames PlayerAt has already run.
  Seconds(0.5);
  const float halfWay = Flag().transform().position().y;
  EXPECT_LT(halfWay, top - 3);
  EXPECT_GT(halfWay, top - 6);
  Seconds(0.6);
  EXPECT_FLOAT_EQ(Flag().transform().position().y, top - 9);
  // The drop starts on entering the trigger, so the player has to leave it for a second one. That
  // drop goes on from where the flag hangs, 9 + 9 = 18 below the top.
  PlayerAt(-2);  // out of the pole's trigger
  PlayerAt(0);   // and in again
  Seconds(1.1);
  EXPECT_FLOAT_EQ(Flag().transform().position().y, top - 18);
}

TEST_F(FlowTest, CastleGateFinishesTheLevel) {
  engine_.prefs().SetInt(PrefKeys::Level, 1);
  ASSERT_TRUE(LoadHud(1, true));
  Frames(1);
  PlayerAt(3);
  EXPECT_FALSE(Player().gameObject().activeInHierarchy());
  EXPECT_TRUE(Hud().levelCleared());
  EXPECT_EQ(Played("level_finished.wav"), 1);
  EXPECT_FALSE(Shown(Hud().levelClearPanel));  // after a second
  // Frames go on running after the panel has set the time scale to 0, so waiting a little too long
  // does no harm.
  Seconds(1.1);
  EXPECT_TRUE(Shown(Hud().levelClearPanel));
  EXPECT_TRUE(Shown(Hud().maskPanel));
  EXPECT_EQ(TimeScale(), 0);
  // The gate is reached a few frames after the start, with nearly all the time left, hence three
  // stars.
  EXPECT_EQ(Pref(StarKey(1)), 3);
}

TEST_F(FlowTest, FirstClearUnlocksTheNextLevelAndSaves) {
  engine_.prefs().SetInt(PrefKeys::Level, 1);
  engine_.prefs().SetInt(PrefKeys::Coin, 12);
  ASSERT_TRUE(LoadHud(1));
  Frames(1);
  // Set after the first frame, since the level start fills the counter from the stored coins. The
  // counter is the whole purse and not a gain: 19 replaces the stored 12 and is not added to it.
  GameManager::_gotCoin = 19;
  ClearWith(90);
  EXPECT_EQ(Pref(StarKey(1)), 3);
  EXPECT_EQ(Pref(PrefKeys::Level), 2);
  EXPECT_EQ(Pref(PrefKeys::CurrentLevel), 2);
  EXPECT_EQ(Pref(PrefKeys::Coin), 19);
  EXPECT_EQ(Pref(PrefKeys::PlayTimeX), 1);
  EXPECT_EQ(TextOf(Hud().coinResultValue), "19");
  EXPECT_EQ(Hud().starImg->sprite, "ui:stars_3");
}

// One clear with the prefs before and after it. The open level only ever rises in these cases,
// while the current level becomes the cleared one plus one, even on a replay.
struct ReplayCase {
  const char* name;
  int level, current;  // stored before the clear
  float timeLeft;      // of 100 s
  int stars, levelAfter, currentAfter;
};

class FlowReplayTest : public FlowTest, public ::testing::WithParamInterface<ReplayCase> {};

TEST_P(FlowReplayTest, GradesUnlocksAndMovesOn) {
  const ReplayCase& c = GetParam();
  engine_.prefs().SetInt(PrefKeys::Level, c.level);
  // Three stars are stored beforehand, so a worse run shows that the grade is overwritten and the
  // best one is not kept.
  engine_.prefs().SetInt(StarKey(c.current), 3);
  ASSERT_TRUE(LoadHud(c.current));
  Frames(1);
  ClearWith(c.timeLeft);
  EXPECT_EQ(Pref(StarKey(c.current)), c.stars);  // the latest grade, even a lower one
  EXPECT_EQ(Pref(PrefKeys::Level), c.levelAfter);
  EXPECT_EQ(Pref(PrefKeys::CurrentLevel), c.currentAfter);
  EXPECT_EQ(Hud().starImg->sprite, "ui:stars_" + std::to_string(c.stars));
}

// In the first case level 1 is replayed with level 3 open: 20 of 100 s gives one star, level 3
// stays open and level 2 comes next. In the last case a stored 0 counts as level 1, so clearing
// level 1 opens level 2.
INSTANTIATE_TEST_SUITE_P(Clears, FlowReplayTest,
                         ::testing::Values(ReplayCase{"ReplayOfAnEarlierLevel", 3, 1, 20, 1, 3, 2},
                                           ReplayCase{"HalfTheTimeLeft", 2, 2, 60, 2, 3, 3},
                                           ReplayCase{"NothingStoredYetMeansLevelOneIsOpen", 0, 1, 90, 3, 2, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, ASecondClearOfTheSameRunChangesNothing) {
  engine_.prefs().SetInt(PrefKeys::Level, 1);
  ASSERT_TRUE(LoadHud(1));
  Frames(1);
  ClearWith(90);
  // Were the sequence to run again, the play count would go to 2 and the stored levels could move
  // on past 2.
  Hud().LevelClear();
  Seconds(1.1);
  EXPECT_EQ(Pref(PrefKeys::Level), 2);
  EXPECT_EQ(Pref(PrefKeys::CurrentLevel), 2);
  EXPECT_EQ(Pref(PrefKeys::PlayTimeX), 1);
}

TEST_F(FlowTest, TimeRunningOutAfterTheGateEndsNothing) {
  engine_.prefs().SetInt(PrefKeys::Level, 1);
  ASSERT_TRUE(LoadHud(1));
  Frames(1);
  // Half a second is less than the second before the panel freezes time, so a timer still running
  // after the clear would reach zero during that wait and end the game.
  ClearWith(0.5f);
  Seconds(3);
  EXPECT_FALSE(GameManager::isGameOver);
  EXPECT_TRUE(Shown(Hud().levelClearPanel));
  EXPECT_FALSE(Shown(Hud().gameOverPanel));
  EXPECT_EQ(Pref(StarKey(1)), 1);
}

TEST_F(FlowTest, NextLevelAfterAClearStartsTheLevelAfterIt) {
  engine_.prefs().SetInt(PrefKeys::Level, 4);
  ASSERT_TRUE(LoadHud(4));
  Frames(1);
  ClearWith(90);
  Hud().NextLevel();
  // The scene is called "Game" before and after, so the level index is what proves that a new
  // level was loaded. The time scale must be back at 1, as the clear panel had set it to 0.
  Frames(2);
  EXPECT_EQ(engine_.scene().name(), "Game");
  EXPECT_EQ(GameManager::_levelLoad->levelIndex, 5);
  EXPECT_EQ(TimeScale(), 1);
  EXPECT_EQ(TextOf(Banner().levelText), "LEVEL 5 READY!!!");
  EXPECT_FALSE(Shown(Hud().levelClearPanel));
}

struct LastLevelCase {
  const char* name;
  int shipped, cleared;
  bool nextShown;
  const char* nextScene;  // where NextLevel goes
};

class FlowLastLevelTest : public FlowTest, public ::testing::WithParamInterface<LastLevelCase> {};

TEST_P(FlowLastLevelTest, NextIsOfferedOnlyWhenTheNextLevelShips) {
  const LastLevelCase& c = GetParam();
  // Replaces the constructor's twelve levels, and has to come before LoadHud, which uses the
  // folder set at that time.
  ShipLevels(c.shipped);
  engine_.prefs().SetInt(PrefKeys::Level, c.cleared);
  ASSERT_TRUE(LoadHud(c.cleared));
  Frames(1);
  ClearWith(90);
  ASSERT_TRUE(Shown(Hud().levelClearPanel));
  EXPECT_EQ(ButtonShown("NextLevel"), c.nextShown);
  EXPECT_TRUE(ButtonShown("Back")) << "HOME stays";
  // Progress is written as ever: the next level opens once its map ships.
  EXPECT_EQ(Pref(PrefKeys::Level), c.cleared + 1);
  EXPECT_EQ(Pref(PrefKeys::CurrentLevel), c.cleared + 1);
  // NextLevel itself has to check that the map ships, and goes to Home if it does not. Hiding the
  // button is not the only guard.
  Hud().NextLevel();  // also when its button is hidden
  Frames(2);
  EXPECT_EQ(engine_.scene().name(), c.nextScene);
  EXPECT_EQ(TimeScale(), 1);
  if (std::string(c.nextScene) == "Game") {
    EXPECT_EQ(GameManager::_levelLoad->levelIndex, c.cleared + 1);
  }
}

// With three maps, clearing level 3 would need Level4, so the button is hidden and the way leads
// Home. Clearing level 2 leads on to Level3, which ships.
INSTANTIATE_TEST_SUITE_P(Clears, FlowLastLevelTest,
                         ::testing::Values(LastLevelCase{"TheLastShippedLevel", 3, 3, false, "Home"},
                                           LastLevelCase{"TheOneBeforeIt", 3, 2, true, "Game"},
                                           LastLevelCase{"LevelOne", 3, 1, true, "Game"},
                                           LastLevelCase{"TheOnlyLevel", 1, 1, false, "Home"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tr::game::testing
