// Moving platforms: their paths, carrying a rider, and the gravity platform's drop.
#include "kit/PlatformMotion.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "kit/CharacterBehavior.h"
#include "kit/RaycastController2D.h"
#include "support/kit/KitWorld.h"

namespace tr::kit::test {
namespace {

// One platform path and where it should have led. The expected place is an offset from where the
// platform started, as the points are.
struct PathCase {
  const char* name;
  std::vector<Vec2> points;
  bool loop;
  float speed;
  int steps;  // of 0.02 s
  Vec2 expected;
};

class PathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathTest, IsWhereItsPathSays) {
  const PathCase& c = GetParam();
  KitWorld world;
  // The platform starts away from the origin, so points wrongly taken as world positions would
  // fail every case.
  GameObject& platform = world.Ground({10, 5}, {3, 0.5f}, "Platform");
  auto& motion = platform.AddComponent<PlatformMotion>();
  motion.Points = c.points;
  motion.Loop = c.loop;
  motion.Speed = c.speed;
  world.Steps(c.steps);
  const Vec3 p = platform.transform().position();
  EXPECT_NEAR(p.x, 10 + c.expected.x, 1e-3f);
  EXPECT_NEAR(p.y, 5 + c.expected.y, 1e-3f);
}

// The distance gone is steps * 0.02 * speed, laid along the path. ZigzagReturns: 125 steps at 5
// give 12.5; the two legs of 5 take 10 and 2.5 lead back, to (4.5, 2). LoopGoesStraightHome: 15 is
// 10 for the legs and 5 of the closing 6, so x = 1. The last case goes 0.2 in one step on a path
// 0.02 long, which is five whole trips there and back.
INSTANTIATE_TEST_SUITE_P(
    Platforms, PathTest,
    ::testing::Values(PathCase{"VerticalHalfWay", {{0, 0}, {0, 3}}, false, 2, 50, {0, 2}},
                      PathCase{"VerticalAtTheTop", {{0, 0}, {0, 3}}, false, 2, 75, {0, 3}},
                      PathCase{"VerticalOnTheWayBack", {{0, 0}, {0, 3}}, false, 2, 125, {0, 1}},
                      PathCase{"VerticalBackHome", {{0, 0}, {0, 3}}, false, 2, 150, {0, 0}},
                      PathCase{"Horizontal", {{0, 0}, {4, 0}}, false, 2, 100, {4, 0}},
                      PathCase{"HorizontalBouncesBack", {{0, 0}, {4, 0}}, false, 2, 150, {2, 0}},
                      PathCase{"ZigzagFirstCorner", {{0, 0}, {3, 4}, {6, 0}}, false, 5, 50, {3, 4}},
                      PathCase{"ZigzagSecondLeg", {{0, 0}, {3, 4}, {6, 0}}, false, 5, 75, {4.5f, 2}},
                      PathCase{"ZigzagReturns", {{0, 0}, {3, 4}, {6, 0}}, false, 5, 125, {4.5f, 2}},
                      PathCase{"LoopGoesStraightHome", {{0, 0}, {3, 4}, {6, 0}}, true, 5, 150, {1, 0}},
                      PathCase{"PassesSeveralPointsInAStep", {{0, 0}, {0.01f, 0}, {0.02f, 0}}, false, 10, 1,
                               {0.0f, 0}}),
    [](const ::testing::TestParamInfo<PathCase>& i) { return std::string(i.param.name); });

// Whichever of the two is made first (and so steps first), the rider goes along.
class RideTest : public ::testing::TestWithParam<bool> {};

TEST_P(RideTest, CarriesItsRider) {
  KitWorld world;
  const bool platformFirst = GetParam();
  GameObject* platform = nullptr;
  if (platformFirst) platform = &world.Ground({0, -0.25f}, {3, 0.5f}, "Platform");
  world.Player({0, 0.5f, 0});
  if (!platformFirst) platform = &world.Ground({0, -0.25f}, {3, 0.5f}, "Platform");
  // The rider has to be standing on the platform before it gets its motion, otherwise the two
  // distances below would not start from the same moment.
  ASSERT_TRUE(world.Settle());
  auto& motion = platform->AddComponent<PlatformMotion>();
  // The path is about 4.47 long and 100 steps at speed 2 cover 4, so the platform is still on its
  // way out at the end, near (3.58, 1.79).
  motion.Points = {{0, 0}, {4, 2}};
  motion.Speed = 2;
  const Vec3 start = world.PlayerObject().transform().position();
  const Vec3 platformStart = platform->transform().position();
  for (int i = 0; i < 100; ++i) {
    world.Steps(1);
    // Checked after each step, since a rider that hops off and lands again would look fine at the
    // end.
    ASSERT_TRUE(world.Controller().State().IsGrounded()) << "lost the platform at step " << i;
  }
  const Vec3 moved = platform->transform().position() - platformStart;
  const Vec3 rode = world.PlayerObject().transform().position() - start;
  EXPECT_GT(moved.x, 3);
  EXPECT_NEAR(rode.x, moved.x, 0.1f);
  EXPECT_NEAR(rode.y, moved.y, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Order, RideTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) {
                           return std::string(i.param ? "PlatformFirst" : "RiderFirst");
                         });

class GravityTest : public ::testing::Test {
 protected:
  GravityTest() {
    platform = &world.Ground({0, 2.75f}, {3, 0.5f}, "Gravity");
    motion = &platform->AddComponent<PlatformMotion>();
    motion->Mode = PlatformMotion::MODE::GRAVITY;
    // 0.5 s is 25 steps; the step counts in the landing test are chosen on both sides of it.
    motion->FallDelay = 0.5f;
  }
  float Y() { return platform->transform().position().y; }

  KitWorld world;
  GameObject* platform = nullptr;
  PlatformMotion* motion = nullptr;
};

TEST_F(GravityTest, StaysUpUntilThePlayerStandsOnIt) {
  // The player stands on other ground, well clear of the platform at x = -1.5 to 1.5. The 200
  // steps are 4 s, eight times the delay, so neither time nor a grounded player elsewhere sets it
  // off.
  world.Ground({10, -0.5f}, {3, 1});
  world.Player({10, 0, 0});
  world.Steps(200);
  EXPECT_FALSE(motion->IsFalling());
  EXPECT_EQ(Y(), 2.75f);
}

TEST_F(GravityTest, FallsAMomentAfterThePlayerLandsAndLeavesPlay) {
  // The platform's top is at y = 3, so the player drops one unit onto it.
  world.Player({0, 4, 0});
  // Stays -1 if the player has not landed within 100 steps, and the assertion then ends the test
  // before the delay is timed.
  int landed = -1;
  for (int i = 0; i < 100 && landed < 0; ++i) {
    world.Steps(1);
    if (world.Controller().State().IsGrounded()) landed = i;
  }
  ASSERT_GE(landed, 0);
  world.Steps(20);  // 0.4 s: not yet
  EXPECT_FALSE(motion->IsFalling());
  EXPECT_EQ(Y(), 2.75f);
  // 30 steps after landing are 0.6 s, just past the delay.
  world.Steps(10);
  EXPECT_TRUE(motion->IsFalling());
  EXPECT_LT(Y(), 2.75f);
  world.Steps(300);
  EXPECT_FALSE(platform->activeSelf()) << "switched off below the level";
}

}  // namespace
}  // namespace tr::kit::test
