// The end scenes' count-downs and the scene-level door: when each acts, and that the
// game-over and win ones clear the scene and load their end scene.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/play/ButtonTimer.h"
#include "game/play/DoorWin.h"
#include "game/play/GameEnd.h"
#include "game/play/GameOverTimer.h"
#include "game/play/TextTimer.h"
#include "game/play/WinTimer.h"
#include "support/game/GameTest.h"

namespace tr::game::testing {
namespace {

// Each test builds its scene by hand from bare objects, adds the component to be tried, steps the
// runner by a counted number of frames and reads the result from the scene: its name, the objects
// left, what is enabled or active. Time here is game time at 60 frames a second, so a test can
// stop just before a limit and then step over it.
class EndSceneTest : public GameTest {
 protected:
  GameObject& Object(const char* name) { return engine_.scene().CreateObject(name); }
  // Rounds to the nearest frame, so a product a hair under a whole number loses none: 1.1 s is 66
  // frames.
  void Seconds(double s) { runner_.RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

struct LeaveCase {
  const char* name;
  bool win;
  // Both the timeLeft a new component must start with and the base for how long the test runs.
  float defaultSeconds;
  const char* scene;
};

class EndSceneLeaveTest : public EndSceneTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(EndSceneLeaveTest, ClearsTheSceneAndLoadsTheEndSceneWhenTimeIsUp) {
  const LeaveCase& c = GetParam();
  GameObject& timer = Object("Timer");
  timer.AddComponent<GameEnd>();
  // The casts give both branches one type; two different derived classes have no common one here.
  CountDown& countDown = c.win ? static_cast<CountDown&>(timer.AddComponent<WinTimer>())
                               : static_cast<CountDown&>(timer.AddComponent<GameOverTimer>());
  EXPECT_FLOAT_EQ(countDown.timeLeft, c.defaultSeconds);
  // A Ref turns false once its object is destroyed, so it can still be asked after the clearing.
  Ref<GameObject> other = &Object("Other");
  // For game over this is 294 frames of 300; the next 12 cross the limit.
  Seconds(c.defaultSeconds - 0.1);
  EXPECT_TRUE(other);
  Seconds(0.2);
  EXPECT_FALSE(other);  // every active object goes
  Seconds(0.1);         // the background load takes a few frames
  EXPECT_EQ(engine_.scene().name(), c.scene);
}

INSTANTIATE_TEST_SUITE_P(Ends, EndSceneLeaveTest,
                         ::testing::Values(LeaveCase{"GameOver", false, 5, "GameOver"}, LeaveCase{"Win", true, 3, "Win"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndSceneTest, AGameOverTimerWithoutGameEndDoesNothing) {
  GameObject& timer = Object("Timer");
  // Runs out after about 6 of the 60 frames, leaving ample time for a wrong clearing to show.
  timer.AddComponent<GameOverTimer>().timeLeft = 0.1f;
  Seconds(1);
  EXPECT_EQ(engine_.scene().Find("Timer"), &timer);
}

TEST_F(EndSceneTest, TextTimerHidesTheMissionTextInTheFirstFrameAfterItsTime) {
  GameObject& label = Object("Mission");
  ui::Text& text = label.AddComponent<ui::Text>();
  TextTimer& timer = Object("Timer").AddComponent<TextTimer>();
  // The time is left at its default, so the frame counts below pin that too.
  timer.Missiontext = &text;
  runner_.RunFrames(180);  // 3 s of game time: not yet below 0
  EXPECT_TRUE(text.enabled());
  runner_.RunFrames(1);
  EXPECT_FALSE(text.enabled());
}

TEST_F(EndSceneTest, ButtonTimerShowsItsObjectAfterFiveSecondsAndStandsStillWhilePaused) {
  GameObject& button = Object("Button");
  button.SetActive(false);
  ButtonTimer& timer = Object("Timer").AddComponent<ButtonTimer>();
  timer.objectToShow = &button;
  Seconds(4);
  engine_.time.SetTimeScale(0);
  // Were paused time counted, 14 s would have passed and the button would show; only 4 have, and
  // 1.1 more reach 5.1.
  Seconds(10);
  EXPECT_FALSE(button.activeSelf());
  engine_.time.SetTimeScale(1);
  Seconds(1.1);
  EXPECT_TRUE(button.activeSelf());
}

TEST_F(EndSceneTest, DoorWinLetsOnlyThePlayerWin) {
  GameObject& door = Object("Door");
  door.AddComponent<BoxCollider>().isTrigger = true;
  door.AddComponent<DoorWin>();
  GameObject& enemy = Object("Enemy");
  enemy.AddComponent<BoxCollider>();
  Seconds(0.2);
  EXPECT_EQ(engine_.scene().Find("Door"), &door);
  // Joins only after the enemy has had its 12 frames at the door, so the win is down to the
  // player.
  GameObject& player = Object("Player");
  player.tag = "Player";
  player.AddComponent<BoxCollider>();
  Seconds(0.2);
  EXPECT_EQ(engine_.scene().name(), "Win");
}

}  // namespace
}  // namespace tr::game::testing
