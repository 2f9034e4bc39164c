// The player of the Game scene with its tuning: jump, walk and run, and the shipped
// levels played by their scripts from the start to the finish pole.
#include <cmath>

#include "engine/core/Objects.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

// Drives the player with simulated buttons, axes and input scripts, and judges the result by
// position and speed read after each frame. The tuning tests use a flat floor and let the player
// settle before giving input. The level tests load a shipped level first, note where its finish
// stands, then play a script until the player gets there, dies or runs out of frames.
class PlayMovement : public PlayWorld {};

TEST_F(PlayMovement, JumpStartsAtTheDefaultSpeedAndRisesTheJumpHeight) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(30);
  ASSERT_TRUE(Controller().State().IsGrounded());
  EXPECT_NEAR(Player().JumpStartSpeed(), 9.526f, 0.001f);  // sqrt(2 * 3.025 * 15)
  const float floor = PlayerAt().y;
  Press(Button::Jump, true);
  float peak = floor, firstRise = 0;
  // Rising at 9.526 against a gravity of 15 takes about 0.64 s, or 38 frames at 60 a second, so 90
  // frames take in the peak.
  for (int i = 0; i < 90; ++i) {
    Frame();
    // Zero means not yet seen, so only the first upward speed is kept.
    if (firstRise == 0 && Controller().Speed().y > 0) firstRise = Controller().Speed().y;
    peak = std::max(peak, PlayerAt().y);
  }
  // The first step already spent one step of gravity on the take-off speed.
  EXPECT_NEAR(firstRise, 9.526f, 15 * 0.02f + 0.01f);
  EXPECT_NEAR(peak - floor, 3.025f, 0.2f);
}

TEST_F(PlayMovement, RunningDoublesTheWalkingSpeed) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(30);
  Hold(Axis::Horizontal, 1);
  // The speed is read after 1.5 s, once it has levelled off.
  Frames(90);
  EXPECT_NEAR(Controller().Speed().x, 8.f, 0.01f);
  Press(Button::Run, true);
  Frames(90);
  EXPECT_NEAR(Controller().Speed().x, 16.f, 0.01f);
  Press(Button::Run, false);
  Frames(90);
  EXPECT_NEAR(Controller().Speed().x, 8.f, 0.01f);
}

// The parameter is the level number, which picks both the level and its script.
class ShippedLevel : public PlayWorld, public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevel, ItsScriptRunsFromTheStartToTheFinishPole) {
  const int level = GetParam();
  LoadLevel(level);
  GameObject* finish = engine_.scene().Find("Finish");
  ASSERT_NE(finish, nullptr);
  const float pole = finish->transform().position().x;
  Script(tr::test::ReadText(Fixture("scripts/level" + std::to_string(level) + "_finish.txt")));
  bool reached = false, inCastle = false;
  for (int i = 0; i < 2400 && !inCastle; ++i) {
    Frame();
    reached = reached || PlayerAt().x >= pole;
    inCastle = reached && !Player().gameObject().activeInHierarchy();
    ASSERT_FALSE(Player().BehaviorState.IsDead) << "died at x = " << PlayerAt().x << " after " << i << " frames";
  }
  EXPECT_TRUE(reached) << "stopped at x = " << PlayerAt().x << ", the pole is at " << pole;
  // Past the pole by way of the flag: a player thrown over the pole misses the castle.
  EXPECT_TRUE(inCastle) << "the castle gate never took the player in; at x = " << PlayerAt().x;
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "")) << "the level logged an error";
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::Values(1, 2, 3));

// The hidden bonus areas: level 2's room and level 3's sea, there and back to the pole.
struct BonusCase {
  int level;
  float areaStart;  // the area's left wall
};

class ShippedBonusArea : public PlayWorld, public ::testing::WithParamInterface<BonusCase> {};

TEST_P(ShippedBonusArea, IsAWayThereAndBack) {
  const BonusCase& c = GetParam();
  LoadLevel(c.level);
  const float pole = engine_.scene().Find("Finish")->transform().position().x;
  Script(tr::test::ReadText(Fixture("scripts/level" + std::to_string(c.level) + "_bonus.txt")));
  bool inArea = false, reached = false;
  int passages = 0;
  for (int i = 0; i < 2400 && !reached; ++i) {
    const Vec3 before = PlayerAt();
    Frame();
    inArea = inArea || (PlayerAt().x > c.areaStart && !Player().goThrough);
    reached = inArea && PlayerAt().x >= pole && PlayerAt().x < c.areaStart;
    ASSERT_FALSE(Player().BehaviorState.IsDead) << "died at x = " << PlayerAt().x;
    if (std::fabs(PlayerAt().x - before.x) > 5) {  // the passage put the player somewhere else
      ++passages;
      EXPECT_EQ(Player().transform().drawnPosition(), PlayerAt()) << "player slid there, frame " << i;
      EXPECT_EQ(Camera().transform().drawnPosition(), CameraAt()) << "camera slid there, frame " << i;
    }
  }
  EXPECT_TRUE(inArea);
  EXPECT_TRUE(reached) << "stopped at x = " << PlayerAt().x;
  EXPECT_EQ(passages, 2) << "there and back";
  EXPECT_GT(GameManager::_gotCoin, 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedBonusArea, ::testing::Values(BonusCase{2, 130}, BonusCase{3, 150}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace tr::game::testing
