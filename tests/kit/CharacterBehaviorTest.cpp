// The player character in a small level: jumps, speeds, death and respawn, damage, traps,
// obstacles, forms, the hidden-area passage and physics volumes.
#include "engine/core/LayerTable.h"
#include "engine/core/Scene.h"
#include "kit/CharacterBehavior.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/LayerMask.h"
#include "kit/CharacterSounds.h"
#include "kit/ControllerPhysicsVolume2D.h"
#include "kit/HiddenObject.h"
#include "kit/KitNames.h"
#include "kit/KitPhysics.h"
#include "kit/LevelHooks.h"
#include "kit/RaycastController2D.h"
#include "kit/Trap.h"
#include "support/kit/KitWorld.h"

namespace tr::kit::test {
namespace {

// Records what the character asks of the level.
class FakeLevel : public LevelHooks {
 public:
  // Registers itself with the engine for as long as it lives and unregisters in the destructor, so
  // the engine has to outlive it.
  explicit FakeLevel(Engine& engine) : engine_(engine) { Register(engine, this); }
  ~FakeLevel() override { Unregister(engine_, this); }
  // Counts the request before carrying it out. A death that goes through the level raises kills,
  // while a test that calls Kill on the character directly leaves it at 0.
  void KillPlayer(CharacterBehavior& c) override {
    ++kills;
    c.Kill();
  }
  Vec3 FallPosition() const override { return fall; }
  Vec3 SpawnPosition() const override { return spawn; }
  Vec3 FirstEnemyObstacle() const override { return obstacle; }
  // The camera and background calls share one list, so a test can compare their order as well as
  // their number.
  void CameraFollowsPlayer(bool f) override { calls.push_back(f ? "follow" : "stop"); }
  void JumpCamera(Vec3 p) override {
    calls.push_back("jump");
    camera = p;
  }
  // Returns the last position given to JumpCamera, or the start value {0, 4, -10} if there was
  // none. Tests use this to see which coordinates a jump kept.
  Vec3 CameraPosition() const override { return camera; }
  float CameraBoundsWidth() const override { return 20; }
  void ChangeBackground() override { calls.push_back("bonus background"); }
  void RevertBackground() override { calls.push_back("level background"); }

  int kills = 0;
  Vec3 fall, spawn, obstacle, camera{0, 4, -10};
  std::vector<std::string> calls;

 private:
  Engine& engine_;
};

// Writes each sound request into played in call order, so tests can compare the whole sequence or
// just the latest entry. Like FakeLevel it is registered from construction to destruction.
class Sounds : public CharacterSounds {
 public:
  explicit Sounds(Engine& engine) : engine_(engine) { Register(engine, this); }
  ~Sounds() override { Unregister(engine_, this); }
  void PlayCharacterGoDown() override { played.push_back("go down"); }
  void PlayBonusMusic() override { played.push_back("bonus music"); }
  void PlayMainMusic() override { played.push_back("main music"); }
  void PlayOutOfTime() override { played.push_back("out of time"); }
  void MuteLevelMusic(bool m) override { played.push_back(m ? "mute" : "unmute"); }
  std::vector<std::string> played;

 private:
  Engine& engine_;
};

class CharacterTest : public ::testing::Test {
 protected:
  // The floor's top is at y 0 and reaches from x -100 to 100. The character is dropped from just
  // above it and must settle, so that each test starts grounded.
  void SetUp() override {
    world.Ground({0, -0.5f}, {200, 1});
    player = &world.Player({0, 0.05f, 0});
    ASSERT_TRUE(world.Settle());
  }
  Vec3 Feet() { return world.PlayerObject().transform().position(); }
  RaycastController2D& Ctrl() { return world.Controller(); }

  // The world has to be declared before level and sounds. Both take its engine when they are
  // built, and since members are destroyed in reverse order, both can still unregister from it at
  // the end.
  KitWorld world;
  FakeLevel level{world.engine()};
  Sounds sounds{world.engine()};
  CharacterBehavior* player = nullptr;
};

TEST_F(CharacterTest, JumpStartsAtTheDefaultSpeedAndPeaksAtJumpHeight) {
  player->JumpStart();
  // The start speed comes from v = sqrt(2 * height * gravity): 2 * 3.025 * 15 is 90.75, whose root
  // is about 9.53.
  EXPECT_NEAR(Ctrl().Speed().y, std::sqrt(2 * 3.025f * 15), 1e-4f);
  EXPECT_NEAR(Ctrl().Speed().y, 9.53f, 0.01f);
  float top = 0;
  // A full jump lasts about 2 * 9.53 / 15 = 1.27 s. Eighty steps of 0.02 s are 1.6 s, so the
  // character has landed and has its three jumps back when the loop ends.
  for (int i = 0; i < 80; ++i) {
    world.Steps(1);
    top = std::max(top, Feet().y);
  }
  EXPECT_NEAR(top, 3.025f, 0.12f);  // the fixed step shaves a little off the ideal parabola
  EXPECT_TRUE(Ctrl().State().IsGrounded());
  EXPECT_EQ(player->BehaviorState.NumberOfJumpsLeft, 3);
}

TEST_F(CharacterTest, ReleasingEarlyGivesALowerJump) {
  player->JumpStart();
  world.Steps(6);  // past JumpMinimumAirTime
  player->JumpStop();
  float top = 0;
  for (int i = 0; i < 80; ++i) {
    world.Steps(1);
    top = std::max(top, Feet().y);
  }
  // The upper bound lies clearly below the full 3.025. The lower bound holds because the 0.12 s
  // before the release already lift the body about 1 unit.
  EXPECT_LT(top, 2.5f);
  EXPECT_GT(top, 0.8f);
}

TEST_F(CharacterTest, WalkAndRunSpeedsAreReachedThroughAcceleration) {
  player->SetHorizontalMove(1);
  // After a single step the speed must lie strictly between 0 and 8, which shows that it is built
  // up and not just set. The later blocks of 60 steps, 1.2 s each, give it time to reach its
  // target exactly.
  world.Steps(1);
  EXPECT_GT(Ctrl().Speed().x, 0);
  EXPECT_LT(Ctrl().Speed().x, 8) << "not at once";
  world.Steps(60);
  EXPECT_FLOAT_EQ(Ctrl().Speed().x, 8);
  player->RunStart();
  EXPECT_TRUE(player->BehaviorState.Running);
  world.Steps(60);
  EXPECT_FLOAT_EQ(Ctrl().Speed().x, 16);
  player->RunStop();
  world.Steps(60);
  EXPECT_FLOAT_EQ(Ctrl().Speed().x, 8);
  player->SetHorizontalMove(0);
  world.Steps(60);
  EXPECT_EQ(Ctrl().Speed().x, 0);
}

// Where a jump may start, by the rule in force: one press on the ground, then presses in
// the air 0.02, 0.16, 0.32 and 0.48 s after take-off (all before the top, 0.63 s).
struct JumpRuleCase {
  const char* name;
  JumpBehavior rule;
  int numberOfJumps;
  bool fromGround;  // the press on the ground jumps
  int airJumps;     // how many of the four presses in the air jump
};

class JumpRule : public CharacterTest, public ::testing::WithParamInterface<JumpRuleCase> {};

TEST_P(JumpRule, JumpsStartWhereTheRuleAllows) {
  const JumpRuleCase& c = GetParam();
  player->DefaultBehaviorParameters.JumpRestrictions = c.rule;
  player->DefaultBehaviorParameters.NumberOfJumps = c.numberOfJumps;
  player->BehaviorState.NumberOfJumpsLeft = c.numberOfJumps;
  const auto jumped = [&] { return std::fabs(Ctrl().Speed().y - player->JumpStartSpeed()) < 1e-3f; };
  player->JumpStart();
  EXPECT_EQ(jumped(), c.fromGround);
  int airJumps = 0;
  float top = 0;
  for (int wait : {1, 7, 8, 8}) {
    for (int i = 0; i < wait; ++i) {
      world.Steps(1);
      top = std::max(top, Feet().y);
    }
    player->JumpStart();
    if (jumped()) ++airJumps;
  }
  EXPECT_EQ(airJumps, c.airJumps);
  for (int i = 0; i < 300 && !Ctrl().State().IsGrounded(); ++i) {
    world.Steps(1);
    top = std::max(top, Feet().y);
  }
  if (c.fromGround && c.airJumps == 0) { EXPECT_LT(top, 3.1f) << "a full jump and no more"; }
  EXPECT_TRUE(Ctrl().State().IsGrounded()) << "back on the ground";
  player->JumpStart();
  EXPECT_EQ(jumped(), c.fromGround) << "landing gives the jumps back";
}

INSTANTIATE_TEST_SUITE_P(
    Rules, JumpRule,
    ::testing::Values(JumpRuleCase{"OnGround", JumpBehavior::CanJumpOnGround, 3, true, 0},
                      JumpRuleCase{"OnGroundCountsNoJumps", JumpBehavior::CanJumpOnGround, 0, true, 0},
                      JumpRuleCase{"Anywhere", JumpBehavior::CanJumpAnywhere, 3, true, 2},
                      JumpRuleCase{"AnywhereOnce", JumpBehavior::CanJumpAnywhere, 1, true, 0},
                      JumpRuleCase{"AnywhereAnyNumber", JumpBehavior::CanJumpAnywhereAnyNumberOfTimes, 1, true, 4},
                      JumpRuleCase{"Never", JumpBehavior::CantJump, 3, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A press shortly before landing jumps on landing; one pressed too early is forgotten.
TEST_F(CharacterTest, JumpBufferJumpsOnLandingOnlyForAPressJustBefore) {
  struct Case {
    float pressAbove;  // height of the feet over the ground when pressed, falling
    bool jumps;
  };
  for (const Case& c : {Case{0.4f, true}, Case{2.5f, false}}) {
    ASSERT_TRUE(world.Settle());
    player->JumpStart();
    world.Steps(5);
    player->JumpStop();
    for (int i = 0; i < 200 && !(Ctrl().Speed().y < 0 && Feet().y < c.pressAbove); ++i) world.Steps(1);
    player->JumpStart();
    EXPECT_LT(Ctrl().Speed().y, 0) << "no jump in the air, from " << c.pressAbove;
    bool landed = false, again = false;
    for (int i = 0; i < 60; ++i) {
      world.Steps(1);
      landed = landed || Ctrl().State().IsGrounded();
      again = again || (landed && Ctrl().Speed().y > 5);
    }
    EXPECT_EQ(again, c.jumps) << "pressed " << c.pressAbove << " above the ground";
    player->JumpStop();
  }
}

TEST_F(CharacterTest, CoyoteTimeAllowsAJumpJustAfterALedgeAndNotLater) {
  for (auto [stepsOff, jumps] : {std::pair{2, true}, std::pair{8, false}}) {
    KitWorld ledgeWorld;
    ledgeWorld.Ground({-5, -0.5f}, {10, 1});
    CharacterBehavior& c = ledgeWorld.Player({-1, 0.05f, 0});
    ASSERT_TRUE(ledgeWorld.Settle());
    c.SetHorizontalMove(1);
    for (int i = 0; i < 200 && ledgeWorld.Controller().State().IsGrounded(); ++i) ledgeWorld.Steps(1);
    ledgeWorld.Steps(stepsOff);
    ASSERT_FALSE(ledgeWorld.Controller().State().IsGrounded());
    c.JumpStart();
    EXPECT_EQ(std::fabs(ledgeWorld.Controller().Speed().y - 9.53f) < 0.01f, jumps) << stepsOff << " steps off";
  }
}

TEST_F(CharacterTest, KillAndRespawn) {
  GameObject& obstacle = world.Trigger({30, 1}, {1, 2}, "Obstacle");
  obstacle.tag = "EnemyObstacle";
  // The obstacle starts on the Platforms layer, as if the player had already passed it, so that
  // its return to Default on death can be seen.
  obstacle.SetLayer(LayerMask::NameToLayer("Platforms"));
  level.obstacle = {30, 1, 0};
  player->Kill();
  EXPECT_TRUE(player->BehaviorState.IsDead);
  EXPECT_EQ(player->Health, 0);
  EXPECT_EQ(Ctrl().Speed(), Vec2(0, 20));
  EXPECT_FALSE(Ctrl().CollisionsEnabled());
  EXPECT_EQ(obstacle.layer(), LayerMask::NameToLayer("Default"));
  EXPECT_EQ(sounds.played, (std::vector<std::string>{"mute", "out of time"}));
  // Up at 20 under gravity 15: back at the start after 2.7 s, then through the floor.
  world.Steps(200);
  // After 200 steps, 4 s, the body is near 20 * 4 - 7.5 * 16 = -40, far below the floor. It gets
  // there because Kill switched the collisions off.
  EXPECT_LT(Feet().y, -5) << "the body falls through the level";

  // Facing and health are set to wrong values on purpose, so the checks below pass only if
  // RespawnAt restores both.
  player->IsFacingRight = false;
  player->Health = 3;
  player->RespawnAt({4, 2, 0});
  EXPECT_FALSE(player->BehaviorState.IsDead);
  EXPECT_TRUE(player->IsFacingRight);
  EXPECT_EQ(player->Health, 100);
  EXPECT_EQ(Feet(), Vec3(4, 2, 0));
  // Settling on the floor shows that collisions are on again, as a body without them would keep
  // falling.
  EXPECT_TRUE(world.Settle());
  EXPECT_NEAR(Feet().y, 0, 0.05f);
}

TEST_F(CharacterTest, TakeDamageHurtsBrieflyAndKillsBelowOne) {
  player->TakeDamage(10, nullptr);
  EXPECT_EQ(player->Health, 90);
  // A hit makes layer 9, the player's, ignore layers 12 and 13 for a short time. The checks place
  // the end of that time between 0.4 s (20 steps) and 0.54 s (27 steps).
  EXPECT_TRUE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 12));
  EXPECT_TRUE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 13));
  world.Steps(20);  // 0.4 s
  EXPECT_TRUE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 12));
  world.Steps(7);
  EXPECT_FALSE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 12));
  EXPECT_FALSE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 13));
  EXPECT_EQ(level.kills, 0);

  // Health goes from 90 to 1 and then to 0. The kill goes through the level, which is why
  // level.kills counts it.
  player->TakeDamage(89, nullptr);
  EXPECT_EQ(level.kills, 0) << "1 health left still lives";
  player->TakeDamage(1, nullptr);
  EXPECT_EQ(level.kills, 1);
  EXPECT_TRUE(player->BehaviorState.IsDead);
}

TEST_F(CharacterTest, TrapContactKillsThroughTheLevel) {
  // What kills is the marker, not a name: a trigger under an object called "trap" is harmless.
  GameObject& named = world.scene().CreateObject("trap");
  world.Trigger({2, 0.5f}, {0.5f, 1}, "Decoy", &named.transform());
  world.Trigger({8, 0.5f}, {0.5f, 1}, "Spikes").AddComponent<Trap>();
  player->SetHorizontalMove(1);
  // The decoy ends at x 2.25 and the spikes start at 7.75. Stopping at 3 therefore checks the
  // decoy by itself, before the spikes can have any effect.
  for (int i = 0; i < 200 && Feet().x < 3; ++i) world.Steps(1);
  EXPECT_GE(Feet().x, 3) << "through the decoy";
  EXPECT_EQ(level.kills, 0);
  world.Steps(120);
  EXPECT_EQ(level.kills, 1);
  EXPECT_TRUE(player->BehaviorState.IsDead);
}

TEST_F(CharacterTest, ObstacleTurnsSolidOnceThePlayerHasLeftIt) {
  // The trigger covers x 2.75 to 3.25. It must stay passable while the player overlaps it, or it
  // would turn solid around the body.
  GameObject& obstacle = world.Trigger({3, 1}, {0.5f, 2}, "Obstacle");
  obstacle.tag = "EnemyObstacle";
  player->SetHorizontalMove(1);
  world.Steps(20);
  EXPECT_NE(obstacle.layer(), LayerMask::NameToLayer("Platforms")) << "still inside";
  world.Steps(40);
  EXPECT_GT(Feet().x, 4);
  EXPECT_EQ(obstacle.layer(), LayerMask::NameToLayer("Platforms"));
  // Walking back: it is a wall now.
  player->SetHorizontalMove(-1);
  world.Steps(80);
  // The obstacle's right face is at 3.25. In 1.6 s of walking left the player would get far beyond
  // it, so staying right of 3.2 means it was stopped there.
  EXPECT_GT(Feet().x, 3.2f);
}

// The kit's rules go by the names the game gave the engine, not by names of its own.
TEST_F(CharacterTest, TheHurtFlashAndTheObstaclesFollowTheGamesNames) {
  Engine& engine = world.engine();
  // Layers are found by name, so the names used below must first be given to layer numbers in the
  // engine's table.
  LayerTable::Of(engine).SetName(20, "Spikes");
  LayerTable::Of(engine).SetName(21, "Solid");
  KitNames& names = KitNames::Of(engine);
  names.hurtingLayers = {"Spikes"};
  names.enemyObstacleTag = "Gate";
  names.passedObstacleLayer = "Solid";
  player->TakeDamage(10, nullptr);
  EXPECT_TRUE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 20));
  EXPECT_FALSE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 12));
  world.Steps(30);
  EXPECT_FALSE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 20));

  GameObject& gate = world.Trigger({3, 1}, {0.5f, 2}, "Gate");
  gate.tag = "Gate";
  // This object sits in the same place as the gate and is passed in the same walk, so the tag is
  // the one thing that can make the results differ.
  GameObject& other = world.Trigger({3, 1}, {0.5f, 2}, "Other");
  other.tag = "EnemyObstacle";
  player->SetHorizontalMove(1);
  world.Steps(60);
  ASSERT_GT(Feet().x, 4);
  EXPECT_EQ(gate.layer(), 21);
  EXPECT_EQ(other.layer(), 0) << "no longer the obstacle tag";

  // Assigning through the reference replaces the engine's own record, so the rules run with empty
  // names from here on. A hit must then ignore no layer at all, and a new controller gets an empty
  // platform mask.
  names = KitNames{};  // a game that named nothing
  player->TakeDamage(10, nullptr);
  for (int layer = 0; layer < 32; ++layer)
    EXPECT_FALSE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, layer)) << layer;
  GameObject& bare = world.scene().CreateObject("Bare");
  EXPECT_EQ(bare.AddComponent<RaycastController2D>().PlatformMask.value, 0u) << "no platform layers named";
}

TEST_F(CharacterTest, FormsChangeTheBoxAndGrantAGrace) {
  struct Case {
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*power)(CharacterBehavior&);
    CharacterBehavior::STATE form;
    float height;
  };
  const Case cases[] = {
      {[](CharacterBehavior& b) { b.GetMushroom(); }, CharacterBehavior::STATE::MUSHROOM, 1.8f},
      {[](CharacterBehavior& b) { b.GetFlower(); }, CharacterBehavior::STATE::FLOWER, 1.8f},
      {[](CharacterBehavior& b) { b.RevertToNormal(); }, CharacterBehavior::STATE::NORMAL, 0.9f}};
  // The cases build on each other: every power is applied to the form left by the one before, so
  // the box grows to 1.8, stays there for the flower and shrinks back to 0.9.
  for (const Case& c : cases) {
    c.power(*player);
    EXPECT_EQ(player->currentState, c.form);
    EXPECT_TRUE(player->hidenState);
    EXPECT_NEAR(KitPhysics::BoxOf(world.PlayerObject()).half.y * 2, c.height, 1e-4f);
    // Both sides of the one-second grace are probed: 45 steps are 0.9 s, and ten more make 1.1 s.
    world.Steps(45);
    EXPECT_TRUE(player->hidenState) << "lasts a second";
    world.Steps(10);
    EXPECT_FALSE(player->hidenState);
    // After the box has changed, the body must find its rest on the floor again before the next
    // form is tried.
    EXPECT_TRUE(world.Settle());
  }
}

TEST_F(CharacterTest, FormChangeFlickersWhiteAndSetsTheAnimationAfterASecond) {
  auto& animator = world.PlayerObject().AddComponent<Animator>();
  animator.bools = {"Die", "Mushroom", "Flower"};
  player->Awake();  // pick up the animator added after creation
  player->GetFlower();
  auto* sprite = world.PlayerObject().GetComponent<SpriteRenderer>();
  // The color changes at once, to an alpha of 50 / 255, about 0.2, while the animator's flag waits
  // until the flicker ends. After 55 steps, 1.1 s, the flag is set and the alpha is back at 1.
  EXPECT_NEAR(sprite->color.a, 50.f / 255.f, 1e-4f);
  EXPECT_FALSE(animator.GetBool("Flower"));
  world.Steps(55);
  EXPECT_TRUE(animator.GetBool("Flower"));
  EXPECT_FALSE(animator.GetBool("Mushroom"));
  EXPECT_EQ(sprite->color.a, 1);
}

TEST_F(CharacterTest, StarShieldsForTwentySeconds) {
  player->GetStar();
  EXPECT_TRUE(player->hasShield);
  // 995 steps are 19.9 s and ten more make 20.1 s, so the shield's end is pinned to within 0.2 s.
  world.Steps(995);
  EXPECT_TRUE(player->hasShield);
  world.Steps(10);
  EXPECT_FALSE(player->hasShield);
}

TEST_F(CharacterTest, HiddenPassageIntoTheBonusAreaAndBack) {
  level.fall = {200, 5, 0};
  level.spawn = {120, 0, 0};
  world.Ground({200, 3.5f}, {10, 1}, "BonusFloor");
  GameObject& entry = world.Trigger({0.4f, 0.5f}, {1, 1}, "Entry");
  entry.AddComponent<HiddenObject>().currentType = HiddenObject::TYPE::ENTER;
  world.Steps(2);
  ASSERT_TRUE(player->canGoThrough);
  EXPECT_FLOAT_EQ(player->posXGoThrough, 0.4f);
  auto* sprite = world.PlayerObject().GetComponent<SpriteRenderer>();
  sprite->sortingOrder = 6;
  const float startY = Feet().y;
  player->GoEnter();
  EXPECT_TRUE(player->goThrough);
  EXPECT_EQ(sounds.played.back(), "go down");
  world.Steps(50);  // 1 s: halfway down
  EXPECT_NEAR(Feet().y, startY - 5, 0.3f);
  EXPECT_EQ(sprite->sortingOrder, -1) << "behind the scenery while it sinks";
  EXPECT_FLOAT_EQ(Feet().x, 0.4f);
  world.Steps(55);
  EXPECT_FALSE(player->goThrough);
  EXPECT_EQ(level.calls, (std::vector<std::string>{"stop", "bonus background", "jump", "follow"}));
  EXPECT_FLOAT_EQ(level.camera.x, 206.2f);
  EXPECT_EQ(level.camera.y, 4);
  EXPECT_EQ(sounds.played.back(), "bonus music");
  EXPECT_TRUE(world.Settle());
  EXPECT_NEAR(Feet().x, 200, 0.01f);
  EXPECT_EQ(sprite->sortingOrder, 6) << "drawn in its own order again, in front of blocks and platforms";

  // Back out through an exit marker right here.
  level.calls.clear();
  GameObject& exit = world.Trigger({200, 4.5f}, {1, 1}, "Exit");
  exit.AddComponent<HiddenObject>().currentType = HiddenObject::TYPE::EXIT;
  world.Steps(2);
  player->GoEnter();
  world.Steps(110);
  EXPECT_EQ(level.calls, (std::vector<std::string>{"stop", "level background", "jump", "follow"}));
  EXPECT_FLOAT_EQ(level.camera.x, 126.2f);
  EXPECT_EQ(sounds.played.back(), "main music");
  EXPECT_EQ(sprite->sortingOrder, 6);
}

TEST_F(CharacterTest, BonusAreaNextToTheReturnPointKeepsTheCameraStill) {
  level.fall = {200, 5, 0};
  // The two points are 10 apart, less than the camera width of 20 that FakeLevel reports. In the
  // test above they are 80 apart and the list ends with follow, which must be missing here.
  level.spawn = {210, 0, 0};
  GameObject& entry = world.Trigger({0, 0.5f}, {1, 1}, "Entry");
  entry.AddComponent<HiddenObject>();
  world.Steps(2);
  player->GoEnter();
  world.Steps(110);
  EXPECT_EQ(level.calls, (std::vector<std::string>{"stop", "bonus background", "jump"}));
}

TEST_F(CharacterTest, DownAfterLeavingAMarkerDoesNothing) {
  world.Trigger({0, 0.5f}, {1, 1}, "Entry").AddComponent<HiddenObject>();
  world.Steps(2);
  ASSERT_TRUE(player->canGoThrough);
  player->SetHorizontalMove(1);
  world.Steps(40);
  // The marker ends at x 0.5. After 0.8 s of walking the player is clear of it, and leaving must
  // have cleared canGoThrough, or the press below would start a descent far from the marker.
  EXPECT_FALSE(player->canGoThrough);
  player->GoEnter();
  EXPECT_FALSE(player->goThrough);
}

TEST_F(CharacterTest, PhysicsVolumeOverridesWhileInside) {
  GameObject& water = world.Trigger({5, 1}, {4, 4}, "Water");
  auto& volume = water.AddComponent<ControllerPhysicsVolume2D>();
  volume.ControllerParameters.Gravity = -3;
  volume.BehaviorParameters.NumberOfJumps = 7;
  player->SetHorizontalMove(1);
  // The water covers x 3 to 7. The loop walks until the volume takes hold, and the 80 steps after
  // the checks carry the player out on the far side, where both records must be back at their
  // defaults.
  for (int i = 0; i < 100 && !player->BehaviorState.Diving; ++i) world.Steps(1);
  EXPECT_TRUE(player->BehaviorState.Diving);
  EXPECT_EQ(Ctrl().Parameters().Gravity, -3);
  EXPECT_EQ(player->Parameters().NumberOfJumps, 7);
  world.Steps(80);
  EXPECT_FALSE(player->BehaviorState.Diving);
  EXPECT_EQ(Ctrl().Parameters().Gravity, -15);
  EXPECT_EQ(player->Parameters().NumberOfJumps, 3);
}

// A volume whose record lets the character jump in the air (the water): strokes inside,
// counted by the volume's NumberOfJumps; outside, the character's own rule holds again.
TEST_F(CharacterTest, AVolumesJumpRuleHoldsInsideItOnly) {
  GameObject& water = world.Trigger({0, 4}, {6, 8}, "Water");
  auto& volume = water.AddComponent<ControllerPhysicsVolume2D>();
  volume.BehaviorParameters.JumpRestrictions = JumpBehavior::CanJumpAnywhere;
  volume.BehaviorParameters.NumberOfJumps = 2;
  world.Steps(2);  // in, and standing on the ground by the volume's count
  ASSERT_TRUE(player->BehaviorState.Diving);
  ASSERT_EQ(player->BehaviorState.NumberOfJumpsLeft, 2);
  player->JumpStart();
  world.Steps(10);
  player->JumpStart();
  EXPECT_NEAR(Ctrl().Speed().y, 9.53f, 0.01f) << "a stroke in the water";
  world.Steps(10);
  const float before = Ctrl().Speed().y;
  player->JumpStart();
  EXPECT_EQ(Ctrl().Speed().y, before) << "the volume's two jumps are used";
  EXPECT_EQ(player->DefaultBehaviorParameters.JumpRestrictions, JumpBehavior::CanJumpOnGround);

  // Out of the water in the air: ground rules again, whatever count is left.
  ASSERT_TRUE(world.Settle(400));
  Ctrl().Teleport({20, 3, 0});
  world.Steps(8);  // past the grace for leaving the ground
  ASSERT_FALSE(player->BehaviorState.Diving);
  player->BehaviorState.NumberOfJumpsLeft = 2;
  player->JumpStart();
  EXPECT_LE(Ctrl().Speed().y, 0) << "no jump in the air outside";
}

// The water body hands back a saved jump count when the character leaves it in the air;
// where jumps in the air are allowed, the character keeps it until it lands.
TEST_F(CharacterTest, JumpCountSetFromOutsideHoldsInTheAir) {
  player->DefaultBehaviorParameters.JumpRestrictions = JumpBehavior::CanJumpAnywhere;
  player->JumpStart();
  world.Steps(5);
  player->BehaviorState.NumberOfJumpsLeft = 2;
  world.Steps(3);
  EXPECT_EQ(player->BehaviorState.NumberOfJumpsLeft, 2);
  player->JumpStart();
  player->JumpStart();
  EXPECT_EQ(player->BehaviorState.NumberOfJumpsLeft, 0);
}

TEST_F(CharacterTest, FrameNamesFollowFormAndPose) {
  world.Steps(1);
  EXPECT_EQ(player->FrameName(), "c00_small_idle");
  player->JumpStart();
  world.Steps(2);
  EXPECT_EQ(player->FrameName(), "c00_small_jump");
  // Two seconds let the jump end, so the next name shows the walking pose and not the jumping one.
  world.Steps(100);
  player->GetMushroom();
  player->SetHorizontalMove(1);
  world.Steps(10);
  // rfind with position 0 tests for a prefix. The last part of the walk name depends on the
  // animation's progress, so it is left open.
  EXPECT_EQ(player->FrameName().rfind("c00_big_walk_", 0), 0u) << player->FrameName();
  EXPECT_EQ(world.PlayerObject().GetComponent<SpriteRenderer>()->sprite.rfind("player:c00_big_", 0), 0u);
}

TEST_F(CharacterTest, FinishLevelDeactivatesTheCharacterAndEndsItsTimedStates) {
  player->GetMushroom();
  player->GetStar();
  player->TakeDamage(10, nullptr);
  // At 0.1 s the grace, the shield and the hurt window are all still running, so FinishLevel
  // itself has to end them.
  world.Steps(5);
  player->FinishLevel();
  EXPECT_FALSE(world.PlayerObject().activeSelf());
  EXPECT_FALSE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 12))
      << "enemies collide with the player layer again";
  EXPECT_FALSE(KitPhysics::GetIgnoreLayerCollision(world.scene(), 9, 13));
  EXPECT_FALSE(player->hidenState);
  EXPECT_FALSE(player->hasShield);
  // The form is not a timed state, so it is kept while the others are cleared.
  EXPECT_EQ(player->currentState, CharacterBehavior::STATE::MUSHROOM);
}

}  // namespace
}  // namespace tr::kit::test

