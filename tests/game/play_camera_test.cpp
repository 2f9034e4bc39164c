// The level camera in the Game scene: it scrolls right only, keeps its height, stops at
// the hidden area's exit and at the last enemy obstacle, and lands in the bonus area.
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class PlayCamera : public PlayWorld {};

TEST_F(PlayCamera, NeverMovesLeftOrUp) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Script(
      "0 Horizontal 1\n60 Jump down\n80 Jump up\n200 Horizontal -1\n230 Jump down\n250 Jump up\n"
      "400 Horizontal 1\n401 Run down\n");
  const float height = CameraAt().y;
  float lastX = CameraAt().x;
  for (int i = 0; i < 600; ++i) {
    Frame();
    ASSERT_GE(CameraAt().x, lastX) << "frame " << i;
    ASSERT_EQ(CameraAt().y, height) << "frame " << i;
    lastX = CameraAt().x;
  }
  EXPECT_GT(lastX, 40.f);  // it did follow
  EXPECT_TRUE(Camera().FollowsPlayer());
}

TEST_F(PlayCamera, StartLeftOfTheViewCentreLeavesTheCameraStill) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  const Vec3 start = CameraAt();
  Frames(60);
  EXPECT_EQ(CameraAt().x, start.x);
}

struct StopCase {
  const char* name;
  std::string groups;
};

class CameraStop : public PlayWorld, public ::testing::WithParamInterface<StopCase> {};

TEST_P(CameraStop, StopsOnceTheViewReachesIt) {
  // The stop stands at x = 50; with a view 20 wide the camera stops following at x = 40.
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + GetParam().groups));
  ASSERT_EQ(ViewWidth(), 20.f);
  Frame();  // the camera takes the player as its target
  Hold(Axis::Horizontal, 1);
  Press(Button::Run, true);
  for (int i = 0; i < 600 && Camera().FollowsPlayer(); ++i) Frame();
  EXPECT_FALSE(Camera().FollowsPlayer());
  EXPECT_GE(CameraAt().x, 40.f);
  EXPECT_LT(CameraAt().x, 40.5f);
  const float stoppedAt = CameraAt().x;
  Frames(120);
  EXPECT_EQ(CameraAt().x, stoppedAt);
  EXPECT_GT(PlayerAt().x, 55.f);  // the player went on
  // Switching the follow on lasts only until the next physics step.
  Camera().SetFollowsPlayer(true);
  Frames(3);
  EXPECT_FALSE(Camera().FollowsPlayer());
}

INSTANTIATE_TEST_SUITE_P(
    Stops, CameraStop,
    ::testing::Values(StopCase{"HiddenExit", Group("hidden_bonus_level", Point(50 * 32, kFloorY, "exit"))},
                      StopCase{"EnemyObstacle", Group("enemies_obstacles", Point(50 * 32, kFloorY))}),
    [](const auto& info) { return std::string(info.param.name); });

struct PassageCase {
  const char* name;
  int spawnX;
  float cameraX;
  bool follows;
};

class Passage : public PlayWorld, public ::testing::WithParamInterface<PassageCase> {};

TEST_P(Passage, CameraLandsInTheBonusAreaAndFollowsOnlyWhenItLiesAViewAway) {
  const PassageCase& c = GetParam();
  Load(FloorMap(Group("player", Point(10 * 32, kFloorY)) +
                    Group("hidden_bonus_level", Point(10 * 32, kFloorY, "enter") + Point(200 * 32, kFloorY, "fall") +
                                                    Point(c.spawnX * 32, kFloorY, "spawn")),
                320));
  Frames(30);
  ASSERT_TRUE(Player().canGoThrough);
  Press(Button::Down, true);
  Frame();
  Press(Button::Down, false);
  for (int i = 0; i < 200 && (Player().goThrough || PlayerAt().x < 150); ++i) Frame();
  ASSERT_FALSE(Player().goThrough);
  EXPECT_NEAR(PlayerAt().x, 200.f, 0.01f);
  EXPECT_NEAR(CameraAt().x, c.cameraX, 0.01f);
  EXPECT_EQ(Camera().FollowsPlayer(), c.follows);
}

INSTANTIATE_TEST_SUITE_P(Areas, Passage,
                         ::testing::Values(PassageCase{"FarFromTheLevel", 120, 206.2f, true},
                                           PassageCase{"NextToTheLevel", 210, 206.2f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tr::game::testing
