// Water and surface volumes acting on character controllers through their triggers.
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/level/SurfaceModifier.h"
#include "game/level/Water.h"
#include "kit/RaycastController2D.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

// Puts trigger boxes into the scene and checks what water and surface modifiers do to the jumps
// and speed of the controllers inside them. Volume makes a bare trigger that each test turns into
// water or a surface, and Body makes a controller that has no CharacterBehavior. Steps then runs
// frames until the physics has advanced, since a teleport or a new volume takes effect only in a
// physics step.
class PlayVolumes : public PlayWorld {
 protected:
  // The box is centred on the given point: {30, -5} with size {10, 10} covers x 25 to 35 and y -10
  // to 0.
  GameObject& Volume(Vec2 center, Vec2 size) {
    GameObject& v = engine_.scene().CreateObject("Volume");
    v.transform().SetPosition({center.x, center.y, 0});
    auto& box = v.AddComponent<BoxCollider2D>();
    box.size = size;
    box.isTrigger = true;
    return v;
  }
  // A body floating in the air (gravity off), so only the volume changes its speed.
  kit::CharacterController2D& Body(Vec3 at, float gravity = -15) {
    GameObject& b = engine_.scene().CreateObject("Body");
    b.transform().SetPosition(at);
    b.AddComponent<BoxCollider2D>().size = {0.8f, 0.8f};
    auto& c = b.AddComponent<kit::CharacterController2D>();
    // Set even though gravity is switched off below, because the lift of a surface is worked out
    // from this value.
    c.DefaultParameters.Gravity = gravity;
    c.GravityActive(false);
    return c;
  }
  void Steps(int n) {
    // The target lies half a step before the nth, so float rounding cannot add or lose one: for n
    // = 3 and a step of 0.02 it is 0.05 on, and the loop ends at 0.06.
    const float until = engine_.time.fixedTime() + (n - 0.5f) * engine_.time.fixedDeltaTime();
    while (engine_.time.fixedTime() < until) Frame();
  }
};

TEST_F(PlayVolumes, WaterGivesBackTheJumpsItWasEnteredWithPlusOne) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(20);
  GameObject& water = Volume({30, -5}, {10, 10});
  water.AddComponent<Water>();
  // In the air, where the character keeps its jump count.
  Controller().Teleport({30, -6, 0});
  Player().BehaviorState.NumberOfJumpsLeft = 1;
  Steps(1);
  EXPECT_EQ(water.GetComponent<Water>()->_numberOfJumpsSaved, 2);
  // Zero differs from the saved count, so the 2 read after leaving can only have come from the
  // water.
  Player().BehaviorState.NumberOfJumpsLeft = 0;  // used up inside
  Controller().Teleport({10, -6, 0});
  Steps(1);
  EXPECT_EQ(Player().BehaviorState.NumberOfJumpsLeft, 2);
  EXPECT_FLOAT_EQ(Controller().Speed().y, 8.f);  // pushed up and out
}

TEST_F(PlayVolumes, WaterIgnoresBodiesWithoutACharacter) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  GameObject& water = Volume({30, -10}, {10, 10});
  auto& w = water.AddComponent<Water>();
  w.WaterEntryEffect = "Coin";  // any template: a splash would place one
  auto& fish = Body({30, -10, 0});
  Steps(2);
  fish.Teleport({60, -10, 0});
  Steps(2);
  // With gravity off, any vertical speed would be the water's push.
  EXPECT_EQ(fish.Speed().y, 0.f);
  EXPECT_EQ(w._numberOfJumpsSaved, 0);
  EXPECT_EQ(engine_.scene().Find("Coin"), nullptr);
}

// The sea's water body (the template the spawner lays) lets the player swim: jumps start
// in the water as strokes; once out of it in the air, the ground rule holds again.
TEST_F(PlayVolumes, TheSeasWaterLetsThePlayerStrokeUpAndTheAirOutsideDoesNot) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(20);
  GameObject* water = Instantiate(TemplateRef("Water"), {30, -10, 0});
  ASSERT_NE(water, nullptr);
  water->transform().SetLocalScale({10, 60, 0});
  struct Case {
    float x;  // where the player hangs in the air
    bool strokes;
  };
  for (const Case& c : {Case{30, true}, Case{10, false}}) {
    Controller().Teleport({c.x, -6, 0});
    Steps(40);  // past the grace for leaving the ground and the push out of the water
    ASSERT_FALSE(Controller().State().IsGrounded());
    EXPECT_EQ(Player().BehaviorState.Diving, c.strokes);
    Press(Button::Jump, true);
    Frame();
    Press(Button::Jump, false);
    EXPECT_EQ(Controller().Speed().y > 0, c.strokes) << "at x = " << c.x;
  }
}

struct SurfaceCase {
  const char* name;
  Vec2 added;
  float gravity;
  Vec2 perStep;
};

class SurfaceForce : public PlayVolumes, public ::testing::WithParamInterface<SurfaceCase> {};

TEST_P(SurfaceForce, AddsItsForceEveryPhysicsStep) {
  const SurfaceCase& c = GetParam();
  Volume({0, 0}, {40, 40}).AddComponent<SurfaceModifier>().AddedForce = c.added;
  auto& body = Body({0, 0, 0}, c.gravity);
  Steps(1);
  // The first step is only the baseline, so whatever entering adds stays out of the measured gain.
  const Vec2 first = body.Speed();
  Steps(3);
  EXPECT_NEAR(body.Speed().x - first.x, 3 * c.perStep.x, 1e-3f);
  EXPECT_NEAR(body.Speed().y - first.y, 3 * c.perStep.y, 1e-3f);
}

// A sideways force is added as it is, 3 a step. A vertical one is a height turned into the speed
// that reaches it, sqrt(2 * 2 * 30) = sqrt(120), about 10.95 a step; a negative height adds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Forces, SurfaceForce,
    ::testing::Values(SurfaceCase{"Sideways", {3, 0}, -15, {3, 0}},
                      SurfaceCase{"LiftTwoUnits", {0, 2}, -30, {0, std::sqrt(120.f)}},
                      SurfaceCase{"NegativeHeightPushesNothing", {0, -2}, -30, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tr::game::testing
