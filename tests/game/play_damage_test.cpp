// How enemies hurt the player in the Game scene, and how they die: the contact rules of an
// enemy placed from the map (knockback, the star, the grace after a change of form,
// shrinking), its death with and without the kit's parts, and its health (flashes, the
// death in stages, the boss that wins the level, the player's fireballs).
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/Health.h"
#include "game/play/UIManager.h"
#include "kit/FallDown.h"
#include "kit/RaycastController2D.h"
#include "kit/SimpleWalk.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

using kit::CharacterBehavior;

class Damage : public PlayWorld {
 protected:
  // The floor map with the player standing at x = 3 and hedgehogs (the spiky walker, which
  // cannot be stomped) at the given tile x, all standing still until a test moves them.
  void LoadWith(std::vector<int> xs) {
    std::string enemies;
    int id = 10;
    for (int x : xs) enemies += Obj(x * 32, kFloorY, {{"k", "hedgehog"}}, id++);
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + Group("enemies", enemies)));
    for (GiveDamageToPlayer* e : engine_.scene().FindObjectsOfType<GiveDamageToPlayer>()) {
      enemy.push_back(&e->gameObject());
      Walk(e->gameObject(), 0);
    }
    ASSERT_EQ(enemy.size(), xs.size());
    Frames(30);  // everyone on the floor
  }
  static void Walk(GameObject& e, float velocity) {
    auto* walk = e.GetComponent<kit::SimpleWalk>();
    walk->currentSpeed = std::fabs(velocity);
    walk->_direction.x = velocity < 0 ? -1.f : 1.f;
  }
  // Puts a still enemy where the player stands without a contact on the way, so that its
  // measured velocity is 0 when it touches.
  void Touch(GameObject& e) {
    Walk(e, 0);
    e.GetComponent<Collider2D>()->SetEnabled(false);
    e.GetComponent<kit::CharacterController2D>()->Teleport(PlayerAt() + Vec3{0.3f, 0, 0});
    Frames(3);
    e.GetComponent<Collider2D>()->SetEnabled(true);
    // Stops in the frame of the contact, so the knockback is still what the contact set.
    const CharacterBehavior& p = Player();
    const int health = p.Health;
    const auto form = p.currentState;
    for (int i = 0; i < 3 && p.Health == health && p.currentState == form && e.GetComponent<Collider2D>()->enabled();
         ++i)
      Frame();
  }
  void SendAway(GameObject& e) {
    e.GetComponent<Collider2D>()->SetEnabled(false);
    e.GetComponent<kit::CharacterController2D>()->Teleport({40, -17, 0});
    Frames(2);
    e.GetComponent<Collider2D>()->SetEnabled(true);
  }
  // Frames until the player's health drops (at most three seconds); -1 if it never does.
  int UntilHurt() {
    const int before = Player().Health;
    for (int i = 1; i <= 180; ++i) {
      Frame();
      if (Player().Health != before) return i;
    }
    return -1;
  }
  static bool Flipped(GameObject& e) { return std::fabs(e.transform().localRotation().z - 180) < 1e-3f; }

  std::vector<GameObject*> enemy;
};

// The push is against the player's motion relative to the enemy, 10 to 20 sideways (5 x the
// relative speed) and up to 15 vertically (2 x); at rest the player goes left.
TEST_F(Damage, ASmallPlayerIsKnockedBackAgainstItsRelativeMotionAndHurt) {
  struct Case {
    const char* what;
    int enemyX;
    float enemyVelocity;  // walking into the player
    float dropFrom;       // > 0: the player falls from this height onto the still enemy
    bool placed;          // the still enemy is put onto the still player
    Vec2 knockback;
  };
  for (const Case& c : {Case{"enemy walks left into it at 3", 6, -3, 0, false, {-15, 0}},
                        Case{"enemy walks right into it at 3", 0, 3, 0, false, {15, 0}},
                        Case{"enemy walks left at 1: the least push", 6, -1, 0, false, {-10, 0}},
                        Case{"enemy walks left at 6: the most push", 8, -6, 0, false, {-20, 0}},
                        Case{"both at rest: thrown left", 12, 0, 0, true, {-10, 0}},
                        Case{"falls 6 units onto it: the most lift", 6, 0, 6, false, {-10, 15}}}) {
    enemy.clear();
    LoadWith({c.enemyX});
    GameObject& e = *enemy[0];
    if (c.dropFrom > 0) Controller().Teleport({6.2f, -17 + c.dropFrom, 0});
    if (c.placed) Touch(e);
    else Walk(e, c.enemyVelocity);
    if (!c.placed) { ASSERT_GE(UntilHurt(), 0) << c.what; }
    EXPECT_EQ(Player().Health, 90) << c.what << ": DamageToGive";
    EXPECT_NEAR(Controller().Speed().x, c.knockback.x, 1e-3) << c.what;
    EXPECT_NEAR(Controller().Speed().y, c.knockback.y, 1e-3) << c.what;
  }
}

// With the defaults a small player survives nine contacts and dies on the tenth.
TEST_F(Damage, TheTenthContactKillsASmallPlayer) {
  LoadWith({12});
  for (int i = 1; i <= 10; ++i) {
    Touch(*enemy[0]);
    EXPECT_EQ(Player().BehaviorState.IsDead, i == 10) << "contact " << i;
    SendAway(*enemy[0]);
    Frames(40);  // past the short invulnerability
  }
  EXPECT_EQ(GameManager::_heart, 0) << "the death went through the level manager";
}

// A grown player shrinks and keeps its health; during the second of grace after the change
// nothing touches it, then contacts hurt again.
TEST_F(Damage, AGrownPlayerShrinksAndIsSafeForTheGraceSecond) {
  LoadWith({12, 14});
  Player().GetFlower();
  Frames(10);
  Touch(*enemy[0]);
  EXPECT_EQ(Player().currentState, CharacterBehavior::STATE::FLOWER) << "inside the grace of growing: ignored";
  SendAway(*enemy[0]);
  Frames(70);
  ASSERT_FALSE(Player().hidenState);
  Touch(*enemy[0]);
  EXPECT_EQ(Player().currentState, CharacterBehavior::STATE::NORMAL);
  EXPECT_EQ(Player().Health, 100);
  EXPECT_TRUE(Player().hidenState);
  EXPECT_NEAR(Controller().Speed().x, 0, 0.5f) << "no knockback";
  Touch(*enemy[1]);
  EXPECT_EQ(Player().Health, 100) << "a second enemy within the grace second does nothing";
  SendAway(*enemy[0]);
  SendAway(*enemy[1]);
  Frames(60);
  ASSERT_FALSE(Player().hidenState);
  Touch(*enemy[0]);
  EXPECT_EQ(Player().Health, 90);
}

// Under the star the enemy dies instead: upside down, it hops, its walker stops, its death
// shows, it falls through the floor and is switched off once it has sunk away.
TEST_F(Damage, AnInvinciblePlayerKillsTheEnemyItTouches) {
  LoadWith({12});
  GameObject& e = *enemy[0];
  Player().GetStar();
  Touch(e);
  EXPECT_EQ(Player().Health, 100);
  EXPECT_TRUE(Flipped(e));
  EXPECT_FALSE(e.GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(e.GetComponent<kit::SimpleWalk>()->enabled());
  EXPECT_TRUE(e.GetComponent<Animator>()->GetBool("Die"));
  EXPECT_TRUE(e.GetComponent<kit::FallDown>()->_isFalled);
  EXPECT_TRUE(e.activeSelf());
  Ref<GameObject> body = &e;
  float top = e.transform().position().y;
  for (int i = 0; i < 300 && body->activeSelf(); ++i) {
    Frame();
    top = std::max(top, body->transform().position().y);
  }
  EXPECT_GT(top, -17 + 0.2f) << "a hop first";
  EXPECT_FALSE(body->activeSelf()) << "sunk below the level and switched off";
}

// Die() uses what the enemy has: without a controller it does not flip or hop, without a
// death animation it is switched off at once.
TEST_F(Damage, DieWithAndWithoutTheKitsParts) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  struct Case {
    const char* what;
    bool controller, animatorWithDie, animatorWithoutDie;
    bool flipped, active;
  };
  for (const Case& c : {Case{"bare", false, false, false, false, false},
                        Case{"animator without Die", false, false, true, false, false},
                        Case{"death animation, no controller", false, true, false, false, true},
                        Case{"controller, no animation", true, false, false, true, false},
                        Case{"controller and death animation", true, true, false, true, true}}) {
    GameObject& e = engine_.scene().CreateObject(c.what);
    e.transform().SetPosition({10, -17, 0});
    e.AddComponent<BoxCollider2D>().isTrigger = true;
    if (c.controller) e.AddComponent<kit::RaycastController2D>();
    if (c.animatorWithDie) e.AddComponent<Animator>().bools = {"Die"};
    if (c.animatorWithoutDie) e.AddComponent<Animator>();
    auto& contact = e.AddComponent<GiveDamageToPlayer>();
    Frame();
    contact.Die();
    EXPECT_EQ(Flipped(e), c.flipped) << c.what;
    EXPECT_EQ(e.activeSelf(), c.active) << c.what;
    if (c.controller) {
      auto* controller = e.GetComponent<kit::CharacterController2D>();
      EXPECT_EQ(controller->PlatformMask.value, 0u) << c.what << ": stands on nothing";
      EXPECT_GT(controller->Speed().y, 10) << c.what << ": the hop";
      EXPECT_FALSE(e.GetComponent<Collider2D>()->enabled()) << c.what;
    }
    if (c.animatorWithDie) { EXPECT_TRUE(e.GetComponent<Animator>()->GetBool("Die")) << c.what; }
  }
}

// A block bumped from below kills the enemy standing on it (the level's KillEnemy hook).
TEST_F(Damage, ABlockBumpedUnderAnEnemyKillsIt) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + Group("bonus_blocks", Obj(3 * 32, 15 * 32, {{"1", "coin"}})) +
                Group("enemies", Obj(3 * 32, 14 * 32, {{"k", "hedgehog"}}))));
  GameObject& e = engine_.scene().FindObjectOfType<GiveDamageToPlayer>()->gameObject();
  Walk(e, 0);
  e.GetComponent<kit::CharacterController2D>()->Teleport({3.5f, -14, 0});
  Controller().Teleport({3.5f, -17, 0});
  Frames(30);
  ASSERT_TRUE(e.GetComponent<kit::CharacterController2D>()->State().IsGrounded());
  Press(Button::Jump, true);
  for (int i = 0; i < 60 && !Flipped(e); ++i) Frame();
  Press(Button::Jump, false);
  EXPECT_TRUE(Flipped(e));
  EXPECT_TRUE(e.GetComponent<Animator>()->GetBool("Die"));
  EXPECT_EQ(Player().Health, 100);
}

// A hit for less than the health flashes the enemy red ten times over 0.4 s (each change
// on time from the start at 60 frames a second), back to its own colour, and lets the
// player and the enemies meet again at the end.
TEST_F(Damage, AHitThatDoesNotKillFlashesTenTimes) {
  LoadWith({8});
  GameObject& e = *enemy[0];
  Health& health = *e.GetComponent<Health>();
  SpriteRenderer& sprite = *e.GetComponent<SpriteRenderer>();
  const Color own = sprite.color;
  Physics2D::IgnoreLayerCollision(9, 12, true);
  health.TakeDamage(1, nullptr);
  EXPECT_EQ(health.CurrentHealth, 1);
  const double start = engine_.time.timeAsDouble();
  int reds = 0;
  bool wasRed = false;
  double lastChange = 0;
  for (int i = 0; i < 40; ++i) {
    Frame();
    const bool red = sprite.color == Health::kFlashColor;
    if (red && !wasRed) ++reds;
    if (red != wasRed) lastChange = engine_.time.timeAsDouble() - start;
    wasRed = red;
  }
  EXPECT_EQ(reds, 10);
  EXPECT_NEAR(lastChange, 0.4, 1.0 / 60 + 1e-6) << "back to its own colour after 20 waits of 0.02 s";
  EXPECT_EQ(sprite.color, own);
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(9, 12));
  EXPECT_TRUE(e.GetComponent<GiveDamageToPlayer>()->enabled()) << "still alive";
}

// Health reaching 0 is death, without a flash: its behaviours stop (the FallDown goes on),
// its collider goes at once so the player walks through it unharmed, the death shows, and
// it sinks away; without a FallDown it stays 2 s, then is switched off. A "Net" goes.
TEST_F(Damage, DeathComesInStages) {
  for (bool falls : {true, false}) {
    enemy.clear();
    LoadWith({5});
    GameObject& e = *enemy[0];
    if (!falls) DestroyImmediate(*e.GetComponent<kit::FallDown>());
    GameObject& net = engine_.scene().CreateObject("Net");
    net.transform().SetParent(&e.transform(), false);
    Health& health = *e.GetComponent<Health>();
    SpriteRenderer& sprite = *e.GetComponent<SpriteRenderer>();
    health.TakeDamage(2, nullptr);
    EXPECT_EQ(e.GetComponent<Collider2D>(), nullptr) << "collider removed";
    EXPECT_FALSE(net.activeSelf());
    EXPECT_FALSE(e.GetComponent<GiveDamageToPlayer>()->enabled());
    EXPECT_FALSE(e.GetComponent<kit::SimpleWalk>()->enabled());
    EXPECT_FALSE(e.GetComponent<kit::CharacterController2D>()->enabled());
    EXPECT_TRUE(e.GetComponent<Animator>()->GetBool("Die"));
    if (falls) { EXPECT_TRUE(e.GetComponent<kit::FallDown>()->enabled()); }
    Hold(Axis::Horizontal, 1);  // through where it lies
    Ref<GameObject> body = &e;
    double gone = -1;
    const double start = engine_.time.timeAsDouble();
    for (int i = 0; i < 400 && gone < 0; ++i) {
      Frame();
      EXPECT_NE(sprite.color, Health::kFlashColor);
      if (!body->activeSelf()) gone = engine_.time.timeAsDouble() - start;
    }
    Hold(Axis::Horizontal, 0);
    EXPECT_EQ(Player().Health, 100) << (falls ? "falling" : "lying");
    if (falls) EXPECT_NEAR(gone, 8 / e.GetComponent<kit::FallDown>()->speedFall, 0.1) << "sunk 8 units at speedFall";
    else EXPECT_NEAR(gone, Health::kRemoveAfter, 1.5 / 60);
  }
}

// A boss's death wins the level; switched on again an enemy has its full health.
TEST_F(Damage, ABossDeathClearsTheLevelAndReenablingRestoresHealth) {
  LoadWith({8, 10});
  Health& boss = *enemy[0]->GetComponent<Health>();
  boss.isBoss = true;
  UIManager* hud = GameManager::UIManager_.Get();
  ASSERT_NE(hud, nullptr);
  boss.TakeDamage(1, nullptr);
  EXPECT_FALSE(hud->levelCleared());
  boss.TakeDamage(1, nullptr);
  EXPECT_TRUE(hud->levelCleared());
  Health& other = *enemy[1]->GetComponent<Health>();
  other.TakeDamage(1, nullptr);
  ASSERT_EQ(other.CurrentHealth, 1);
  enemy[1]->SetActive(false);
  enemy[1]->SetActive(true);
  EXPECT_EQ(other.CurrentHealth, other.InitialHealth);
}

// The flower's fireballs hurt anything that can take damage.
TEST_F(Damage, TheFlowersFireballsHurtAnEnemy) {
  LoadWith({9});
  Health& health = *enemy[0]->GetComponent<Health>();
  Player().GetFlower();
  Frames(70);
  Press(Button::Fire, true);
  Frame();
  Press(Button::Fire, false);
  for (int i = 0; i < 60 && health.CurrentHealth == health.InitialHealth; ++i) Frame();
  EXPECT_EQ(health.CurrentHealth, health.InitialHealth - 1);
}

// A fireball from a grown player standing on the ground flies low enough to meet the
// walkers ahead, the lowest (the worm, 0.7 tall) too: one shot kills a worm.
TEST_F(Damage, AFireballShotFromTheGroundHitsTheWalkersAhead) {
  for (const std::string kind : {"worm", "frog", "crab", "hedgehog"}) {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + Group("enemies", Obj(9 * 32, kFloorY, {{"k", kind}}))));
    auto* walker = engine_.scene().FindObjectOfType<GiveDamageToPlayer>();
    ASSERT_NE(walker, nullptr) << kind;
    Walk(walker->gameObject(), 0);
    Health& health = *walker->gameObject().GetComponent<Health>();
    Player().GetFlower();
    Frames(70);
    ASSERT_TRUE(Controller().State().IsGrounded()) << kind;
    Press(Button::Fire, true);
    Frame();
    Press(Button::Fire, false);
    for (int i = 0; i < 60 && health.CurrentHealth == health.InitialHealth; ++i) Frame();
    EXPECT_EQ(health.CurrentHealth, health.InitialHealth - 1) << kind << " was not hit";
    if (kind != "worm") continue;
    EXPECT_TRUE(walker->gameObject().GetComponent<Animator>()->GetBool("Die")) << "the worm dies";
  }
}

// Past the finish pole the level is won: a walker following the player to the castle gate
// hurts it no more, neither a small player nor a grown one, and never kills it.
TEST_F(Damage, PastThePoleNoEnemyHurtsThePlayer) {
  const std::string hedgehog = Group("enemies", Obj(2 * 32, kFloorY, {{"k", "hedgehog"}}));
  for (const bool grown : {false, true}) {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + Group("finish", Obj(6 * 32, kFloorY)) + hedgehog));
    auto* walker = engine_.scene().FindObjectOfType<GiveDamageToPlayer>();
    ASSERT_NE(walker, nullptr);
    Walk(walker->gameObject(), 0);
    if (grown) Player().GetMushroom();
    Frames(70);
    const auto form = Player().currentState;
    Hold(Axis::Horizontal, 1);
    for (int i = 0; i < 120 && !Player().BehaviorState.LevelFinished; ++i) Frame();
    Hold(Axis::Horizontal, 0);
    ASSERT_TRUE(Player().BehaviorState.LevelFinished) << "the pole passed";
    Frames(20);
    ASSERT_TRUE(Player().gameObject().activeInHierarchy()) << "short of the gate, at x = " << PlayerAt().x;
    for (int touch = 0; touch < 12; ++touch) Touch(walker->gameObject());
    EXPECT_EQ(Player().Health, 100) << (grown ? "grown" : "small");
    EXPECT_EQ(Player().currentState, form) << "a grown player keeps its form";
    EXPECT_FALSE(Player().BehaviorState.IsDead);
  }
  // Without the pole the same touch hurts.
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + hedgehog));
  auto* walker = engine_.scene().FindObjectOfType<GiveDamageToPlayer>();
  Walk(walker->gameObject(), 0);
  Frames(30);
  Touch(walker->gameObject());
  EXPECT_LT(Player().Health, 100);
}

// A trap built from the map lets the player in, and kills it there.
TEST_F(Damage, ThePlayerWalkingIntoATrapDies) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                Group("trap", "  <object id=\"2\" name=\"spikes\" x=\"192\" y=\"" + std::to_string(kFloorY - 32) +
                                  "\" width=\"32\" height=\"32\"/>\n")));
  Frames(20);
  Hold(Axis::Horizontal, 1);
  for (int i = 0; i < 180 && !Player().BehaviorState.IsDead; ++i) Frame();
  EXPECT_TRUE(Player().BehaviorState.IsDead) << "stopped at " << PlayerAt().x;
}

}  // namespace
}  // namespace tr::game::testing
