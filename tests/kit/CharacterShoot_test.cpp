// Shooting: when shots leave the gun, and what a shot hits.
#include "kit/CharacterShoot.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/TemplateStore.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "kit/CanTakeDamage.h"
#include "kit/CharacterBehavior.h"
#include "kit/Projectile.h"
#include "support/kit/KitWorld.h"

namespace tr::kit::test {
namespace {

// Something that can be hurt, and remembers how.
class Target : public Behaviour, public CanTakeDamage {
 public:
  void TakeDamage(int damage, GameObject* instigator) override {
    // Damage and hits are counted apart, so a second hit shows even if it did no damage.
    taken += damage;
    hits += 1;
    by = instigator;
  }
  int taken = 0, hits = 0;
  GameObject* by = nullptr;
};

// Plays the fire button as the input mapping does: the press frame, then held.
class Trigger : public Behaviour {
 public:
  CharacterShoot* gun = nullptr;
  bool held = true;
  int frame = 0;
  void Update() override {
    if (!held) return;
    // The counter goes up on each held frame, so ShootOnce runs on the first one alone. ShootStart
    // follows in that same frame too, which is why the press frame's time counts towards the next
    // shot.
    if (frame++ == 0) gun->ShootOnce();
    gun->ShootStart();
  }
};

// The gun's shot, under the name the gun fires by default.
constexpr char kShot[] = R"({"name": "PlayerProjectile", "components": [
  {"type": "Projectile", "Speed": 12, "Damage": 1, "LifeTime": 1.5, "Radius": 0.2}]})";

class ShootTest : public ::testing::Test {
 protected:
  ShootTest() {
    std::string error;
    // The template must be known before a test fires. EXPECT is used because the ASSERT macros
    // return from the function, which a constructor does not allow.
    EXPECT_TRUE(world.engine().templates().AddFromText("PlayerProjectile", kShot, &error)) << error;
    // Centred at -0.5 and 1 high, the ground has its top at y = 0, where the player is placed.
    world.Ground({0, -0.5f}, {60, 1});
    character = &world.Player({0, 0, 0});
    gun = &world.PlayerObject().AddComponent<CharacterShoot>();
    world.Settle();
  }
  size_t Shots() { return world.scene().FindObjectsOfType<Projectile>().size(); }
  Target& Enemy(Vec2 at) {
    GameObject& g = world.scene().CreateObject("Enemy");
    g.SetLayer(LayerMask::NameToLayer("Enemies"));
    g.transform().SetPosition({at.x, at.y, 0});
    g.AddComponent<BoxCollider2D>().size = {0.8f, 0.8f};
    return g.AddComponent<Target>();
  }

  KitWorld world;
  CharacterBehavior* character = nullptr;
  CharacterShoot* gun = nullptr;
};

TEST_F(ShootTest, FiresOnThePressThenEveryFireRateWhileHeld) {
  gun->FireRate = 0.25f;  // 12.5 frames of 0.02 s
  auto& trigger = world.PlayerObject().AddComponent<Trigger>();
  trigger.gun = gun;
  std::vector<int> fired;
  size_t before = Shots();
  // A shot is noticed by the live count going up. That works because none ends meanwhile: 40 steps
  // are 0.8 s and a shot lives 1.5 s. The gaps are 13 steps since 12 make 0.24 s and 13 make 0.26
  // s.
  for (int f = 0; f < 40; ++f) {
    world.Steps(1);
    if (Shots() > before) fired.push_back(f);
    before = Shots();
  }
  // The press frame fires; then a shot once the held time passes 0.25 s (the press
  // frame's own time counts towards the first one).
  EXPECT_EQ(fired, (std::vector<int>{0, 12, 25, 38}));
}

TEST_F(ShootTest, NoShotsFromADeadCharacterOrWithoutThePermission) {
  character->Permissions.ShootEnabled = false;
  gun->ShootOnce();
  // The permission is given back first, so that being dead is the one thing left to stop the
  // second shot.
  character->Permissions.ShootEnabled = true;
  character->BehaviorState.IsDead = true;
  gun->ShootOnce();
  world.Steps(1);
  EXPECT_EQ(Shots(), 0u);
}

TEST_F(ShootTest, AShotHurtsWhatItHitsOnceAndIsGone) {
  Target& enemy = Enemy({4, 0.9f});
  gun->ShootOnce();
  world.Steps(1);
  // Seeing the shot alive first gives the final zero its meaning: it was fired and then ended.
  ASSERT_EQ(Shots(), 1u);
  // In 0.8 s a shot at speed 12 could go 9.6 units, well past the enemy at 4, and its 1.5 s are
  // not over. So it is gone because it hit.
  world.Steps(40);
  EXPECT_EQ(enemy.hits, 1);
  EXPECT_EQ(enemy.taken, 1);
  EXPECT_EQ(enemy.by, &world.PlayerObject());
  EXPECT_EQ(Shots(), 0u);
}

TEST_F(ShootTest, FliesTheWayTheCharacterFaces) {
  Target& right = Enemy({4, 0.9f});
  Target& left = Enemy({-4, 0.9f});
  character->IsFacingRight = false;
  gun->ShootOnce();
  world.Steps(40);
  EXPECT_EQ(left.hits, 1);
  EXPECT_EQ(right.hits, 0);
}

TEST_F(ShootTest, AWallStopsAShotAndNothingBehindItIsHit) {
  // The wall spans x = 1.75 to 2.25 and y = -0.5 to 2.5, across the line from the gun to the
  // enemy.
  world.Ground({2, 1}, {0.5f, 3}, "Wall");
  Target& enemy = Enemy({4, 0.9f});
  gun->ShootOnce();
  world.Steps(40);
  EXPECT_EQ(enemy.hits, 0);
  EXPECT_EQ(Shots(), 0u);
}

TEST_F(ShootTest, NeverHitsItsShooterEvenWhenItCouldSeeItsLayer) {
  GameObject* shot = Instantiate(gun->Projectile, world.PlayerObject().transform().position() + Vec3(0, 0.5f, 0));
  ASSERT_NE(shot, nullptr);
  auto* p = shot->GetComponent<Projectile>();
  // With every layer in the mask, the layer filter cannot spare the shooter. What does is the
  // object handed to Launch, and the shot starts at the shooter's own x to put that to the test.
  p->HitMask = LayerMask::Everything();
  p->Launch({1, 0}, world.PlayerObject());
  world.Steps(5);
  EXPECT_EQ(character->Health, character->DefaultBehaviorParameters.MaxHealth);
  EXPECT_EQ(Shots(), 1u) << "still flying";
}

TEST_F(ShootTest, AShotThatHitsNothingEndsAfterItsLifeTime) {
  gun->ShootOnce();
  world.Steps(1);
  ASSERT_EQ(Shots(), 1u);
  const float life = world.scene().FindObjectsOfType<Projectile>()[0]->LifeTime;
  // The division may come out just under 75 and the cast drops the fraction, so two steps are
  // added to be past the end.
  world.Steps(static_cast<int>(life / KitWorld::kStep) + 2);
  EXPECT_EQ(Shots(), 0u);
}

}  // namespace
}  // namespace tr::kit::test
