// Ground friction: the player character speeds up and stops at the ground acceleration
// scaled by the friction of the ground it stands on, and only there.
#include "kit/SurfaceFriction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Transform.h"
#include "kit/CharacterBehavior.h"
#include "kit/RaycastController2D.h"
#include "support/kit/KitWorld.h"

namespace tr::kit::test {
namespace {

// Ground that grips as much as it is told.
class Grip : public Behaviour, public SurfaceFriction {
 public:
  float friction = 1;
  float GroundFriction() const override { return friction; }
};

constexpr float kWalk = 8;  // the character's default MovementSpeed

// Steps, from the first, until the speed is within 5 % of the gap's end: the gap shrinks
// by e^(-rate * step) each step, so it takes ln 20 / (rate * step) of them.
int ExpectedSteps(float rate) { return static_cast<int>(std::ceil(std::log(20.f) / (rate * KitWorld::kStep))); }

// Steps until the speed is within 5 % of the gap from `from` to `target`; -1 if
// not within `limit` steps.
int StepsUntilNear(KitWorld& world, float from, float target, int limit = 400) {
  for (int i = 1; i <= limit; ++i) {
    world.Steps(1);
    if (std::fabs(world.Controller().Speed().x - target) <= 0.05f * std::fabs(target - from)) return i;
  }
  return -1;
}

// The player on a long floor carrying `friction` (none: a floor without SurfaceFriction):
// from rest to walking speed, then from walking speed with the input released to rest.
struct Walk {
  float friction = 0, acceleration = 0;  // what the controller took over, standing still
  int toWalk = 0, toStop = 0;            // steps to within 5 % of the speed wanted
  float slide = 0;                       // how far it went once the input was released
  float restSpeed = 1;                   // the speed long after
};

Walk Measure(std::optional<float> friction) {
  KitWorld world;
  GameObject& floor = world.Ground({0, -0.5f}, {400, 1});
  if (friction) floor.AddComponent<Grip>().friction = *friction;
  CharacterBehavior& player = world.Player({0, 0.05f, 0});
  EXPECT_TRUE(world.Settle());
  RaycastController2D& ctrl = world.Controller();
  Walk r;
  r.friction = ctrl.CurrentFriction();
  r.acceleration = ctrl.HorizontalAcceleration();
  player.SetHorizontalMove(1);
  r.toWalk = StepsUntilNear(world, 0, kWalk);
  ctrl.SetHorizontalForce(kWalk);  // walking, whatever the ground allowed so far
  player.SetHorizontalMove(0);
  const float from = world.PlayerObject().transform().position().x;
  r.toStop = StepsUntilNear(world, kWalk, 0);
  world.Steps(400);
  r.slide = world.PlayerObject().transform().position().x - from;
  r.restSpeed = ctrl.Speed().x;
  return r;
}

struct FrictionCase {
  const char* name;
  std::optional<float> carried;  // none: the ground has no SurfaceFriction
  float effective;               // what the controller takes over
};

class FrictionTable : public ::testing::TestWithParam<FrictionCase> {};

TEST_P(FrictionTable, SpeedingUpAndStoppingFollowTheGroundsFriction) {
  const FrictionCase& c = GetParam();
  const float rate = 20 * c.effective;  // SpeedAccelerationOnGround 20 by default
  const Walk r = Measure(c.carried);
  EXPECT_FLOAT_EQ(r.friction, c.effective);
  EXPECT_FLOAT_EQ(r.acceleration, rate);
  EXPECT_NEAR(r.toWalk, ExpectedSteps(rate), 1) << "steps to walking speed";
  EXPECT_NEAR(r.toStop, ExpectedSteps(rate), 1) << "steps to stop";
  // Each step moves by the speed after that step's easing, q = e^(-rate * step) of the
  // last: the slide is step * walk * q / (1 - q).
  const float q = std::exp(-rate * KitWorld::kStep);
  const float slide = KitWorld::kStep * kWalk * q / (1 - q);
  EXPECT_NEAR(r.slide, slide, 0.02f * slide + 0.01f) << "stopping distance";
  EXPECT_EQ(r.restSpeed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, FrictionTable,
    ::testing::Values(FrictionCase{"PlainGround", std::nullopt, 1}, FrictionCase{"Normal", 1.f, 1},
                      FrictionCase{"Ice", 0.2f, 0.2f}, FrictionCase{"Half", 0.5f, 0.5f},
                      FrictionCase{"Grippy", 2.f, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrictionCompared, IceTakesAboutFiveTimesAsLongToWalkAndToStop) {
  const Walk plain = Measure(std::nullopt), ice = Measure(0.2f);
  EXPECT_GT(ice.toWalk, 4 * plain.toWalk);
  EXPECT_GT(ice.toStop, 4 * plain.toStop);
  EXPECT_GT(ice.slide, 4 * plain.slide);
}

class FrictionTest : public ::testing::Test {
 protected:
  // The player settled at x = 0 on a long floor carrying `friction`.
  void Stand(float friction) {
    world.Ground({0, -0.5f}, {400, 1}).AddComponent<Grip>().friction = friction;
    player = &world.Player({0, 0.05f, 0});
    ASSERT_TRUE(world.Settle());
  }
  RaycastController2D& Ctrl() { return world.Controller(); }
  float Feet() { return world.PlayerObject().transform().position().x; }

  KitWorld world;
  CharacterBehavior* player = nullptr;
};

struct SlideCase {
  const char* name;
  float carried;
};

class NoGrip : public FrictionTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(NoGrip, TheBodyKeepsSlidingAndCannotStartWalking) {
  Stand(GetParam().carried);
  EXPECT_EQ(Ctrl().CurrentFriction(), 0);
  EXPECT_EQ(Ctrl().HorizontalAcceleration(), 0);
  player->SetHorizontalMove(1);
  world.Steps(50);
  EXPECT_EQ(Ctrl().Speed().x, 0) << "no grip to push off";
  Ctrl().SetHorizontalForce(3);
  player->SetHorizontalMove(0);
  for (int i = 0; i < 50; ++i) {
    world.Steps(1);
    ASSERT_FLOAT_EQ(Ctrl().Speed().x, 3) << "step " << i;
    ASSERT_TRUE(std::isfinite(world.PlayerObject().transform().position().x));
  }
}

INSTANTIATE_TEST_SUITE_P(Grounds, NoGrip,
                         ::testing::Values(SlideCase{"Zero", 0}, SlideCase{"Negative", -3},
                                           SlideCase{"NotANumber", std::nanf("")}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ice from x = -20 to 4, plain ground from there on, at the same height.
class FrictionPatch : public FrictionTest {
 protected:
  void SetUp() override {
    GameObject& ice = world.Ground({-8, -0.5f}, {24, 1}, "Ice");
    grip = &ice.AddComponent<Grip>();
    grip->friction = 0.2f;
    world.Ground({54, -0.5f}, {100, 1}, "Plain");
    player = &world.Player({0, 0.05f, 0});
    ASSERT_TRUE(world.Settle());
  }
  Grip* grip = nullptr;
};

TEST_F(FrictionPatch, LeavingTheIceRestoresNormalAccelerationAndComingBackTakesItAgain) {
  ASSERT_FLOAT_EQ(Ctrl().CurrentFriction(), 0.2f);
  player->SetHorizontalMove(1);
  for (int i = 0; i < 400 && Feet() < 8; ++i) world.Steps(1);
  ASSERT_GE(Feet(), 8);
  ASSERT_TRUE(Ctrl().State().IsGrounded());
  EXPECT_EQ(Ctrl().State().StandingOn.Get()->name, "Plain");
  EXPECT_FLOAT_EQ(Ctrl().CurrentFriction(), 1);
  EXPECT_FLOAT_EQ(Ctrl().HorizontalAcceleration(), 20);
  Ctrl().SetHorizontalForce(kWalk);
  player->SetHorizontalMove(0);
  EXPECT_NEAR(StepsUntilNear(world, kWalk, 0), ExpectedSteps(20), 1) << "stops as on plain ground";

  player->SetHorizontalMove(-1);
  for (int i = 0; i < 400 && Feet() > 0; ++i) world.Steps(1);
  ASSERT_LE(Feet(), 0);
  EXPECT_EQ(Ctrl().State().StandingOn.Get()->name, "Ice");
  EXPECT_FLOAT_EQ(Ctrl().CurrentFriction(), 0.2f);
}

TEST_F(FrictionPatch, TheGroundsValueIsReadWhileStandingOnIt) {
  grip->friction = 3;
  world.Steps(1);
  EXPECT_FLOAT_EQ(Ctrl().CurrentFriction(), 3);
  Destroy(*grip);
  world.Steps(2);
  EXPECT_FLOAT_EQ(Ctrl().CurrentFriction(), 1) << "a removed surface grips as plain ground";
}

// A jump off the ice and one off plain ground: in the air the speed follows the input at
// the air rate in both, step for step.
TEST(FrictionInTheAir, AirAccelerationIsTheSameWhateverWasBelow) {
  auto airSpeeds = [](std::optional<float> friction) {
    KitWorld world;
    GameObject& floor = world.Ground({0, -0.5f}, {400, 1});
    if (friction) floor.AddComponent<Grip>().friction = *friction;
    CharacterBehavior& player = world.Player({0, 0.05f, 0});
    EXPECT_TRUE(world.Settle());
    player.JumpStart();
    world.Steps(2);
    player.SetHorizontalMove(1);
    std::vector<float> speeds;
    for (int i = 0; i < 30; ++i) {
      world.Steps(1);
      EXPECT_FALSE(world.Controller().State().IsGrounded()) << "step " << i;
      EXPECT_FLOAT_EQ(world.Controller().CurrentFriction(), 1) << "step " << i;
      EXPECT_FLOAT_EQ(world.Controller().HorizontalAcceleration(), 5) << "step " << i;
      speeds.push_back(world.Controller().Speed().x);
    }
    return speeds;
  };
  const std::vector<float> plain = airSpeeds(std::nullopt);
  EXPECT_EQ(airSpeeds(0.2f), plain);
  EXPECT_EQ(airSpeeds(0.f), plain);
  // 30 steps of 0.02 s at 5 per second close 1 - e^(-3) of the gap.
  EXPECT_NEAR(plain.back(), kWalk * (1 - std::exp(-3.f)), 0.01f);
}

}  // namespace
}  // namespace tr::kit::test
