// The ray-cast controller through real colliders: landing, slopes, walls, ceilings,
// riding platforms and fast bodies.
#include "kit/CharacterController2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "kit/CharacterBehavior.h"
#include "kit/RaycastController2D.h"
#include "support/kit/KitWorld.h"

namespace tr::kit::test {
namespace {

// Runs the ray-cast controller step by step against real colliders and checks the feet's position,
// the speed and the contact flags. A test builds its terrain, adds the player, usually lets it
// settle, and then drives it through the character's input, through the controller or by moving
// the platform below it. Slope, platform and fast-body tests take their numbers from parameter
// tables and share the world in this fixture. Step counts stand for time, at 0.02 s a step.
class ControllerTest : public ::testing::Test {
 protected:
  KitWorld world;
  Vec3 Feet() { return world.PlayerObject().transform().position(); }
};

TEST_F(ControllerTest, LandsOnFlatGroundAndStaysPut) {
  world.Ground({0, -0.5f}, {40, 1});
  world.Player({0, 3, 0});
  ASSERT_TRUE(world.Settle());
  const Vec3 rest = Feet();
  EXPECT_NEAR(rest.y, 0, 0.05f);
  // Being near the floor once is not enough: the body must be grounded at every step and stay
  // within 0.0001 of its resting height, so a slow sink or a tremor fails.
  for (int i = 0; i < 60; ++i) {
    world.Steps(1);
    EXPECT_TRUE(world.Controller().State().IsGrounded());
    EXPECT_NEAR(Feet().y, rest.y, 1e-4f);
  }
  EXPECT_EQ(world.Controller().Speed().y, 0);
}

// One slope run: the angle is in degrees, run selects running instead of walking, and name becomes
// part of the test's name.
struct SlopeCase {
  const char* name;
  float angle;
  bool run;
};

class SlopeTest : public ControllerTest, public ::testing::WithParamInterface<SlopeCase> {};

TEST_P(SlopeTest, IdleOnSlopeWithoutJitter) {
  const float angle = GetParam().angle;
  world.Ground({-10, -0.5f}, {20, 1});
  world.Ramp({0, 0}, angle, 12);
  // The drop starts from y 8, above the ramp's surface at x 5 for both angles, so the body lands
  // on the slope from above.
  world.Player({5, 8, 0});
  ASSERT_TRUE(world.Settle());
  world.Steps(5);
  const Vec3 rest = Feet();
  for (int i = 0; i < 100; ++i) {
    world.Steps(1);
    ASSERT_TRUE(world.Controller().State().IsGrounded()) << "step " << i;
    EXPECT_NEAR(Feet().x, rest.x, 1e-4f);
    EXPECT_NEAR(Feet().y, rest.y, 1e-4f);
  }
  EXPECT_NEAR(world.Controller().State().SlopeAngle, angle, 1.0f);
}

// Flat ground, a ramp 12 units long, flat ground on top: over both crests and back,
// the feet never leave the surface.
TEST_P(SlopeTest, WalksUpAndDownStayingOnTheSurface) {
  const SlopeCase& c = GetParam();
  const float slope = std::tan(c.angle * 3.14159265f / 180.f);
  // The ramp's 12 units are measured along x. At 45 degrees the top is at 12, at 22.5 degrees at
  // about 4.97. The upper floor begins at x 12, so its edge meets the end of the ramp.
  const float top = 12 * slope;
  world.Ground({-10, -0.5f}, {20, 1});
  world.Ramp({0, 0}, c.angle, 12);
  world.Ground({22, top - 0.5f}, {20, 1});
  CharacterBehavior& player = world.Player({-3, 1, 0});
  ASSERT_TRUE(world.Settle());
  // Half the body's width is needed because the leading right corner touches the rising ramp, not
  // the center. At 45 degrees and x 5 the feet are at 5 + half.
  const float half = player.SmallSize.x * 0.5f;
  // The ramp rises to the right: the body rests on it with its right foot.
  auto surface = [&](float x) { return std::clamp((x + half) * slope, 0.f, top); };

  player.SetHorizontalMove(1);
  if (c.run) player.RunStart();
  float lastX = Feet().x;
  // The walk ends at x 16, well past the crest at 12, so the change from ramp to upper floor is
  // covered too. The ASSERTs end the test at the first hop, with its place in the message.
  for (int i = 0; i < 200 && Feet().x < 16; ++i) {
    world.Steps(1);
    ASSERT_TRUE(world.Controller().State().IsGrounded()) << "hop going up at x " << Feet().x;
    ASSERT_NEAR(Feet().y, surface(Feet().x), 0.02f) << "x " << Feet().x;
    EXPECT_GE(Feet().x, lastX - 1e-4f) << "never pushed back while walking up";
    lastX = Feet().x;
  }
  EXPECT_GE(Feet().x, 16) << "walked up the ramp";

  // Running is not switched off here, so in the run cases the way down is fast as well, where
  // leaving the surface at the crest is most likely.
  player.SetHorizontalMove(-1);
  for (int i = 0; i < 300 && Feet().x > -3; ++i) {
    world.Steps(1);
    ASSERT_TRUE(world.Controller().State().IsGrounded()) << "took off going down at x " << Feet().x;
    // The left foot leads down the ramp; the right one keeps to the surface.
    ASSERT_NEAR(Feet().y, surface(Feet().x), 0.02f) << "x " << Feet().x;
  }
  EXPECT_LE(Feet().x, -3) << "walked back down";
}

// The last argument builds test names from the case names. GoogleTest accepts only letters, digits
// and underscores there, hence Deg22_5 instead of a decimal point.
INSTANTIATE_TEST_SUITE_P(Angles, SlopeTest,
                         ::testing::Values(SlopeCase{"Deg45Walk", 45, false}, SlopeCase{"Deg45Run", 45, true},
                                           SlopeCase{"Deg22_5Walk", 22.5f, false},
                                           SlopeCase{"Deg22_5Run", 22.5f, true}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ControllerTest, StopsAtWallAndCanJumpAlongIt) {
  world.Ground({0, -0.5f}, {40, 1});
  world.Ground({3.5f, 5}, {1, 10}, "Wall");
  CharacterBehavior& player = world.Player({0, 0.1f, 0});
  ASSERT_TRUE(world.Settle());
  player.SetHorizontalMove(1);
  world.Steps(60);
  EXPECT_TRUE(world.Controller().State().IsCollidingRight);
  // The wall's left face is at 3.5 - 0.5 = 3.0, and it is the body's right edge, not its center,
  // that has to stop there.
  EXPECT_NEAR(Feet().x + player.SmallSize.x * 0.5f, 3.0f, 0.03f);
  EXPECT_EQ(world.Controller().Speed().x, 0);
  // Still pushing into the wall: a jump rises freely along it.
  player.JumpStart();
  float top = Feet().y;
  // The top of a full jump comes after 9.53 / 15 = 0.64 s, within these 0.8 s. Input still points
  // into the wall, so a side contact that braked the rise would keep the peak under 2.5.
  for (int i = 0; i < 40; ++i) {
    world.Steps(1);
    top = std::max(top, Feet().y);
  }
  EXPECT_GT(top, 2.5f);
  EXPECT_NEAR(Feet().x + player.SmallSize.x * 0.5f, 3.0f, 0.03f);
}

TEST_F(ControllerTest, BumpsCeiling) {
  world.Ground({0, -0.5f}, {40, 1});
  // The underside of the ceiling is at y 2, below the 3.025 a free jump would reach, so the head
  // is sure to meet it.
  world.Ground({0, 2.5f}, {40, 1}, "Ceiling");
  CharacterBehavior& player = world.Player({0, 0.1f, 0});
  ASSERT_TRUE(world.Settle());
  player.JumpStart();
  bool bumped = false;
  float top = 0;
  for (int i = 0; i < 60; ++i) {
    world.Steps(1);
    // The contact may last just a step or so, so it is remembered across the loop and checked at
    // the end.
    bumped = bumped || world.Controller().State().IsCollidingAbove;
    top = std::max(top, Feet().y + player.SmallSize.y);
  }
  EXPECT_TRUE(bumped);
  EXPECT_LE(top, 2.0f + 1e-3f) << "the head never enters the ceiling";
  EXPECT_TRUE(world.Controller().State().IsGrounded()) << "fell back down";
}

struct PlatformCase {
  const char* name;
  Vec2 velocity;  // units per second
};

// Runs one riding test for every platform velocity in the table below. The platform is moved by
// its transform, as the game's moving ground would be seen by the controller.
class PlatformTest : public ControllerTest, public ::testing::WithParamInterface<PlatformCase> {};

// However the platform moves, the rider stays on the same spot of it, grounded at every
// step: no slide, no hop, no sinking in.
TEST_P(PlatformTest, RiderKeepsItsPlaceOnAMovingPlatform) {
  GameObject& platform = world.Ground({0, -0.5f}, {4, 1}, "Platform");
  world.Player({0.5f, 0.5f, 0});
  ASSERT_TRUE(world.Settle());
  const float offsetX = Feet().x - platform.transform().position().x;
  // Turns units per second into the distance for one step: 3 units per second become 0.06, and the
  // diagonal case moves 0.08 on each axis.
  const Vec2 step = GetParam().velocity * KitWorld::kStep;
  for (int i = 0; i < 60; ++i) {
    // The platform moves before the step, so the controller has to catch up with it within that
    // same step for the checks below to hold.
    platform.transform().Translate({step.x, step.y, 0});
    world.Steps(1);
    ASSERT_TRUE(world.Controller().State().IsGrounded()) << "step " << i;
    EXPECT_NEAR(Feet().x - platform.transform().position().x, offsetX, 1e-3f) << "step " << i;
    // The platform is 1 thick and its position is its center, so feet on its top are 0.5 above it.
    EXPECT_NEAR(Feet().y - platform.transform().position().y, 0.5f, 1e-3f) << "step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Motions, PlatformTest,
                         ::testing::Values(PlatformCase{"Right", {3, 0}}, PlatformCase{"Left", {-3, 0}},
                                           PlatformCase{"Up", {0, 3}}, PlatformCase{"Down", {0, -3}},
                                           PlatformCase{"DownRight", {4, -4}}),
                         [](const auto& info) { return info.param.name; });

// A platform rising to meet a falling body: whatever gap was left at the last step, the
// body lands on it rather than dropping through once the top has passed its feet.
TEST_F(ControllerTest, LandsOnARisingPlatformFromAnyHeight) {
  // About fifteen drop heights, 0.07 apart, vary the gap left between body and platform at the
  // step before they meet. One single height could pass by luck.
  for (float height = 1.0f; height < 2.0f; height += 0.07f) {
    // Each height gets a fresh world, so no body or platform is left over from the try before.
    KitWorld w;
    GameObject& platform = w.Ground({0, -0.5f}, {4, 1}, "Platform");
    w.Player({0, height, 0});
    for (int i = 0; i < 60; ++i) {
      platform.transform().Translate({0, 0.06f, 0});
      w.Steps(1);
    }
    EXPECT_TRUE(w.Controller().State().IsGrounded()) << "dropped from " << height;
    EXPECT_NEAR(w.PlayerObject().transform().position().y - platform.transform().position().y, 0.5f, 1e-3f)
        << "dropped from " << height;
  }
}

// One fast body: where it starts, the velocity forced on it, and the size of the thin piece in its
// way. The vertical flag picks the axis on which the result is checked.
struct FastCase {
  const char* name;
  Vec2 start, velocity, thin;  // thin: size of the 0.1 thick piece at the origin
  bool vertical;
};

class FastBodyTest : public ControllerTest, public ::testing::WithParamInterface<FastCase> {};

TEST_P(FastBodyTest, NeverTunnelsThroughThinTerrain) {
  const FastCase& c = GetParam();
  world.Ground({0, 0}, c.thin, "Thin");
  world.Player({c.start.x, c.start.y, 0});
  // Without gravity the forced velocity is the body's sole motion, which keeps the sideways case
  // at its height without a floor.
  world.Controller().DefaultParameters.Gravity = 0;
  for (int i = 0; i < 20; ++i) {
    // The force is set anew at each step, so a body stopped by the piece is pushed at it again and
    // again. At 200 units per second a step covers 4 units, forty times the thickness of 0.1, so
    // checking just the end position would miss it.
    world.Controller().SetForce(c.velocity);
    world.Steps(1);
  }
  if (c.vertical) {
    EXPECT_GT(Feet().y, 0) << "stayed above the ledge";
  } else {
    EXPECT_LT(Feet().x, 0) << "stayed left of the wall";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, FastBodyTest,
                         ::testing::Values(FastCase{"Falling", {0, 5}, {0, -200}, {6, 0.1f}, true},
                                           FastCase{"Running", {-5, -0.3f}, {200, 0}, {0.1f, 6}, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ControllerTest, CollisionsOffFallsThroughEverything) {
  world.Ground({0, -0.5f}, {40, 1});
  world.Player({0, 0.1f, 0});
  ASSERT_TRUE(world.Settle());
  world.Controller().CollisionsOff();
  // In 1.2 s a free fall covers about 7.5 * 1.44 = 10.8 units, so passing -3 leaves no doubt that
  // the floor was ignored.
  world.Steps(60);
  EXPECT_LT(Feet().y, -3);
  EXPECT_FALSE(world.Controller().State().IsGrounded());
}

TEST_F(ControllerTest, OverrideParametersReplaceTheDefaultsUntilReset) {
  world.Player({0, 10, 0});
  ControllerParameters water;
  water.Gravity = -2;
  // No ground and no steps are needed: the override must show in Parameters right after the call,
  // and the reset must bring back the default gravity of -15.
  world.Controller().SetOverrideParameters(water);
  EXPECT_EQ(world.Controller().Parameters().Gravity, -2);
  world.Controller().ResetParameters();
  EXPECT_EQ(world.Controller().Parameters().Gravity, -15);
}

}  // namespace
}  // namespace tr::kit::test

