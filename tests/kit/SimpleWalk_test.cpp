// The walker: turning at walls and ledges, stopping when switched off.
#include "engine/core/Scene.h"
#include "kit/SimpleWalk.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "kit/RaycastController2D.h"
#include "support/kit/KitWorld.h"

namespace tr::kit::test {
namespace {

class WalkTest : public ::testing::Test {
 protected:
  // Makes a walker standing at `feet`: the box is 0.8 high and raised by 0.4, so its underside is
  // at the object's position. X() and Y() follow the walker made last and need one to exist.
  SimpleWalk& Walker(Vec3 feet, float direction) {
    GameObject& g = world.scene().CreateObject("Walker");
    g.SetLayer(LayerMask::NameToLayer("Enemies"));
    g.transform().SetPosition(feet);
    auto& box = g.AddComponent<BoxCollider2D>();
    box.size = {0.8f, 0.8f};
    box.offset = {0, 0.4f};
    g.AddComponent<RaycastController2D>();
    auto& walk = g.AddComponent<SimpleWalk>();
    walk.Speed = walk.currentSpeed = 3;
    walk._direction = {direction, 0};
    body = &g;
    return walk;
  }
  float X() { return body->transform().position().x; }
  float Y() { return body->transform().position().y; }

  KitWorld world;
  GameObject* body = nullptr;
};

TEST_F(WalkTest, TurnsAroundAtAWall) {
  world.Ground({0, -0.5f}, {40, 1});
  world.Ground({3, 1}, {1, 2}, "Wall");  // its face at x = 2.5
  SimpleWalk& walk = Walker({0, 0, 0}, 1);
  float furthest = 0;
  // 150 steps at speed 3 are 9 units: about 2.1 to the wall, the rest going back. The furthest
  // point is kept because the final position no longer shows how close it came.
  for (int i = 0; i < 150; ++i) {
    world.Steps(1);
    furthest = std::max(furthest, X());
  }
  // The box is 0.4 to each side, so its centre should stop at 2.1; 0.02 is slack.
  EXPECT_LT(furthest, 2.5f - 0.4f + 0.02f) << "never inside the wall";
  EXPECT_GT(furthest, 2.0f) << "walked up to it";
  EXPECT_LT(walk._direction.x, 0);
  EXPECT_LT(X(), furthest - 3) << "walking back";
}

struct LedgeCase {
  const char* name;
  bool avoidFalling;
  bool staysUp;
};

class LedgeTest : public WalkTest, public ::testing::WithParamInterface<LedgeCase> {};

TEST_P(LedgeTest, TurnsBeforeALedgeOnlyWhenToldTo) {
  world.Ground({0, -0.5f}, {4, 1});  // from x = -2 to 2
  world.Ground({0, -10.5f}, {40, 1}, "Floor");
  SimpleWalk& walk = Walker({0, 0, 0}, 1);
  walk.AvoidFalling = GetParam().avoidFalling;
  // That is 15 units of walking on a ledge 4 wide. A walker that goes over the edge lands on the
  // floor at y = -10, far below the -1 that tells the two apart.
  world.Steps(250);  // 5 s: several lengths of the ledge
  EXPECT_EQ(Y() > -1, GetParam().staysUp) << Y();
}

INSTANTIATE_TEST_SUITE_P(Walker, LedgeTest,
                         ::testing::Values(LedgeCase{"AvoidsFalling", true, true},
                                           LedgeCase{"WalksOff", false, false}),
                         [](const ::testing::TestParamInfo<LedgeCase>& i) { return std::string(i.param.name); });

TEST_F(WalkTest, SwitchedOffItStops) {
  world.Ground({0, -0.5f}, {40, 1});
  SimpleWalk& walk = Walker({0, 0, 0}, -1);
  world.Steps(20);
  EXPECT_LT(X(), -0.5f);
  walk.SetEnabled(false);
  // One step lets the switching off take effect before the resting place is noted.
  world.Steps(1);
  const float stopped = X();
  world.Steps(20);
  EXPECT_NEAR(X(), stopped, 1e-4f);
}

}  // namespace
}  // namespace tr::kit::test
