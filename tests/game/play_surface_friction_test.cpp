// Ground carrying a SurfaceModifier in the Game scene: the player walks onto it and the
// distance it slides to a stop follows the modifier's Friction.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/level/SurfaceModifier.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

struct SurfaceGround {
  const char* name;
  bool modifier;                  // the slab carries a SurfaceModifier
  std::optional<float> friction;  // set on it; none: the component's own default
  float effective;                // the friction the player takes over
};

class PlayFriction : public PlayWorld {
 protected:
  struct Stop {
    float speed = 0;  // walking speed when the input was released
    float slide = 0;  // distance covered from there to rest
  };

  // A terrain slab 0.5 above the floor from x = 4 to 104, as the map loader builds
  // terrain (a trigger collider on "Platforms"); the player lands on it, walks right for
  // two seconds and lets go.
  Stop WalkAndStop(const SurfaceGround& g) {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
    GameObject& slab = engine_.scene().CreateObject("Slab");
    slab.SetLayer(LayerMask::NameToLayer("Platforms"));
    slab.transform().SetPosition({54, -16.75f, 0});
    auto& box = slab.AddComponent<BoxCollider2D>();
    box.size = {100, 0.5f};
    box.isTrigger = true;
    if (g.modifier) {
      auto& surface = slab.AddComponent<SurfaceModifier>();
      if (g.friction) surface.Friction = *g.friction;
    }
    Controller().Teleport({6, -15, 0});
    Frames(40);
    EXPECT_TRUE(Controller().State().IsGrounded());
    EXPECT_EQ(Controller().State().StandingOn.Get(), &slab);
    EXPECT_FLOAT_EQ(Controller().CurrentFriction(), g.effective);
    Hold(Axis::Horizontal, 1);
    Frames(120);
    // The input reaches the character in the frame's update, after that frame's
    // physics steps: the slide starts with the frame after the release.
    Hold(Axis::Horizontal, 0);
    Frame();
    Stop s;
    s.speed = Controller().Speed().x;
    const float from = PlayerAt().x;
    Frames(240);
    EXPECT_EQ(Controller().Speed().x, 0) << "came to rest";
    s.slide = PlayerAt().x - from;
    return s;
  }
};

class SurfaceFrictionStop : public PlayFriction, public ::testing::WithParamInterface<SurfaceGround> {};

TEST_P(SurfaceFrictionStop, StoppingDistanceFollowsTheGroundsFriction) {
  const SurfaceGround& g = GetParam();
  const Stop s = WalkAndStop(g);
  EXPECT_NEAR(s.speed, 8, 0.05f) << "walking speed reached before letting go";
  // Each physics step the speed keeps q = e^(-rate * step) of itself and moves by that:
  // the slide is step * speed * q / (1 - q), rate the player's ground acceleration
  // scaled by the friction.
  const float step = engine_.time.fixedDeltaTime();
  const float rate = Controller().Parameters().SpeedAccelerationOnGround * g.effective;
  const float q = std::exp(-rate * step);
  const float expected = step * s.speed * q / (1 - q);
  EXPECT_NEAR(s.slide, expected, 0.03f * expected + 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, SurfaceFrictionStop,
    ::testing::Values(SurfaceGround{"PlainTerrain", false, std::nullopt, 1},
                      SurfaceGround{"ModifierLeftAtItsDefault", true, std::nullopt, 1},
                      SurfaceGround{"Ice", true, 0.2f, 0.2f}, SurfaceGround{"Grippy", true, 3.f, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayFriction, IceMoreThanQuadruplesTheStoppingDistance) {
  const float plain = WalkAndStop({"Plain", false, std::nullopt, 1}).slide;
  const float ice = WalkAndStop({"Ice", true, 0.2f, 0.2f}).slide;
  EXPECT_GT(plain, 0.2f);
  EXPECT_GT(ice, 4 * plain);
}

}  // namespace
}  // namespace tr::game::testing
