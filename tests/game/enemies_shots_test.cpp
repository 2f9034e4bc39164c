// Enemies that attack from afar in the Game scene: the skeletons' throws on their clock,
// the random shooters' rate, and how far and through what their shots fly.
#include <cmath>
#include <set>

#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/components/Animator.h"
#include "game/enemies/EnemyBullet.h"
#include "game/enemies/FireBullet.h"
#include "game/enemies/ThrowAttackAI.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class EnemyShots : public PlayWorld {
 protected:
  // The player at x = 3 and one enemy of the map kind `kind` at x = 12 on the floor.
  void LoadEnemy(const std::string& kind, int level = 1) {
    ASSERT_TRUE(LoadMapScene(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                                      Group("enemies", Obj(12 * 32, kFloorY, {{"k", kind}}))),
                             level));
  }
  // The shots of a template alive now, by their ids: what is new since the last call is
  // what was made since.
  int NewShots(const std::string& name) {
    int made = 0;
    for (GameObject* o : engine_.scene().rootObjects()) {
      if (o->name == name && !o->IsDestroying() && seen_.insert(o->GetInstanceID()).second) ++made;
    }
    return made;
  }
  std::set<uint64_t> seen_;
};

struct ThrowerCase {
  int level;  // picks the skeleton
  const char* skeleton;
  const char* shot;
  int framesApart;  // FireRate at 60 frames a second
};

class Throwers : public EnemyShots, public ::testing::WithParamInterface<ThrowerCase> {};

// A thrower throws in the first frame in which FireRate has run since it was made, then
// each FireRate after the frame of the last throw, whether the player is near or not: it
// plays "Attack" and its shot leaves from its hand, turned as the thrower is.
TEST_P(Throwers, ThrowOnTheirClockFromTheHand) {
  const ThrowerCase& c = GetParam();
  LoadEnemy("skeleton", c.level);
  GameObject* skeleton = engine_.scene().Find(c.skeleton);
  ASSERT_NE(skeleton, nullptr);
  auto* thrower = skeleton->GetComponent<ThrowAttackAI>();
  ASSERT_NE(thrower, nullptr);
  const Animator* animator = skeleton->GetComponent<Animator>();
  std::vector<int> throws;
  for (int frame = 1; frame <= 3 * c.framesApart + 5; ++frame) {
    const Vec3 hand = skeleton->transform().Find("Hand")->position();
    Frame();
    const int made = NewShots(c.shot);
    if (made == 0) continue;
    EXPECT_EQ(made, 1) << "frame " << frame;
    throws.push_back(frame);
    EXPECT_EQ(animator->triggerCount("Attack"), static_cast<int>(throws.size()));
    GameObject* shot = nullptr;
    for (GameObject* o : engine_.scene().rootObjects())
      if (o->name == c.shot) shot = o;
    ASSERT_NE(shot, nullptr);
    EXPECT_NEAR(shot->transform().position().y, hand.y, 1e-4);
    EXPECT_NEAR(shot->transform().position().x, hand.x, 0.2f) << "at the hand, at most a frame's flight on";
    EXPECT_EQ(shot->transform().eulerAngles(), skeleton->transform().eulerAngles());
  }
  EXPECT_EQ(throws, (std::vector<int>{c.framesApart, 2 * c.framesApart, 3 * c.framesApart}));
}

INSTANTIATE_TEST_SUITE_P(Skeletons, Throwers,
                         ::testing::Values(ThrowerCase{1, "Skeleton1", "Bone", 150},
                                           ThrowerCase{40, "Skeleton2", "Bone", 120},
                                           ThrowerCase{99, "Skeleton4", "FireShot", 108}),
                         [](const auto& info) { return std::string(info.param.skeleton); });

// The random shooter draws once a frame from the engine's random source and fires when the
// draw is below frame time x shotsPerSeconds: a twin source with the same seed tells the
// frames it fires in. Over a minute the cactus (0.4 a second) fires about 24 times; at 0 it
// never fires.
TEST_F(EnemyShots, TheRandomShooterFiresAtItsRateFromTheSeededSource) {
  for (const float rate : {0.4f, 0.0f}) {
    LoadEnemy("cactus");
    auto* shooter = engine_.scene().FindObjectOfType<FireBullet>();
    ASSERT_NE(shooter, nullptr);
    if (rate == 0) shooter->shotsPerSeconds = 0;
    EXPECT_FLOAT_EQ(shooter->shotsPerSeconds, rate);
    engine_.random.Seed(7);
    Random twin(7);
    int shots = 0, foreseen = 0;
    for (int frame = 0; frame < 3600; ++frame) {
      Frame();
      const bool fires = twin.Value() < (1.0f / 60) * rate;
      const int made = NewShots("SpikeShot");
      EXPECT_EQ(made, fires ? 1 : 0) << "frame " << frame;
      shots += made;
      foreseen += fires;
    }
    EXPECT_EQ(shots, foreseen);
    if (rate > 0) {
      EXPECT_GE(shots, 12);
      EXPECT_LE(shots, 36);
    } else {
      EXPECT_EQ(shots, 0);
    }
  }
}

// A shot goes once it is more than 20 units above or below the camera or more than 40 to
// either side; inside that box it flies on.
TEST_F(EnemyShots, AShotGoesOutsideTheCamerasNeighbourhood) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(5);
  struct Case {
    Vec3 offset;
    bool stays;
  };
  for (const Case& c : {Case{{39.9f, 0, 0}, true}, Case{{-39.9f, 0, 0}, true}, Case{{0, 19.9f, 0}, true},
                        Case{{0, -19.9f, 0}, true}, Case{{40.1f, 0, 0}, false}, Case{{-40.1f, 0, 0}, false},
                        Case{{0, 20.5f, 0}, false}, Case{{0, -20.5f, 0}, false}}) {
    Ref<GameObject> shot = Instantiate(TemplateRef("Bullet"), CameraAt() + c.offset);
    ASSERT_TRUE(shot);
    shot->GetComponent<EnemyBullet>()->_speed = 0;  // where it was put
    Frames(2);
    EXPECT_EQ(static_cast<bool>(shot), c.stays) << c.offset.x << ", " << c.offset.y;
    if (shot) Destroy(shot.Get());
  }
}

// A bone flies through a wall and an enemy in its way and goes when it touches the
// player; its step is frame-rate independent (0.08 a frame at 60 frames a second is 4.8
// units a second).
TEST_F(EnemyShots, AShotFliesThroughWallsAndEnemiesAndGoesOnThePlayer) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                Group("destroyable_blocks", Obj(8 * 32, kFloorY, {{"1", "1"}}) + Obj(8 * 32, kFloorY - 32, {{"1", "1"}})) +
                Group("enemies", Obj(10 * 32, kFloorY, {{"k", "worm"}}))));
  Frames(30);
  const float feet = PlayerAt().y;
  Ref<GameObject> bone = Instantiate(TemplateRef("Bone"), {14, feet + 0.5f, 0});
  ASSERT_TRUE(bone);
  bool passedWall = false, passedWorm = false;
  float before = bone->transform().position().x;
  for (int i = 0; i < 240 && bone; ++i) {
    Frame();
    if (!bone) break;
    const float x = bone->transform().position().x;
    EXPECT_NEAR(before - x, 0.08f, 1e-4) << "a steady step";
    before = x;
    passedWorm = passedWorm || x < 10;
    passedWall = passedWall || x < 8;
  }
  EXPECT_TRUE(passedWorm);
  EXPECT_TRUE(passedWall);
  EXPECT_FALSE(bone) << "gone on touching the player";
  EXPECT_GT(before, PlayerAt().x) << "it went where it met the player, not past them";
}

}  // namespace
}  // namespace tr::game::testing
