// Landing on things in the Game scene: the stomp probe's conditions (on a worm placed from
// the map), the stompable enemy's bounce, damage and boss push, the trampoline's launch,
// and the kill quota kept in the store.
#include <cmath>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Beetle.h"
#include "game/enemies/KillPlus.h"
#include "game/enemies/TrampOline.h"
#include "game/play/Health.h"
#include "kit/RaycastController2D.h"
#include "kit/SimpleWalk.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class Stomp : public PlayWorld {
 protected:
  // The floor map with the player far left and the groups given.
  void LoadOne(const std::string& groups) {
    Load(FloorMap(Group("player", Point(2 * 32, kFloorY)) + groups));
    Frames(20);
  }
  // A worm standing still at x = 10.
  GameObject& Worm() {
    LoadOne(Group("enemies", Obj(10 * 32, kFloorY, {{"k", "worm"}})));
    target = &engine_.scene().FindObjectOfType<Beetle>()->gameObject();
    target->GetComponent<kit::SimpleWalk>()->currentSpeed = 0;
    Frames(10);
    return *target;
  }
  // A body on the player's layer that moves only as a test sets it (no gravity), its feet
  // at (x, y).
  kit::CharacterController2D& Body(Vec2 feet, float fall, const char* layer = "Player") {
    GameObject& b = engine_.scene().CreateObject("Body");
    b.SetLayer(LayerMask::NameToLayer(layer));
    auto& box = b.AddComponent<BoxCollider2D>();
    box.size = {0.6f, 0.8f};
    box.offset = {0, 0.4f};
    b.transform().SetPosition({feet.x, feet.y, 0});
    auto& c = b.AddComponent<kit::RaycastController2D>();
    c.GravityActive(false);
    c.SetForce({0, fall});
    return c;
  }
  float Top(GameObject& o) {
    const Rect r = o.GetComponent<BoxCollider2D>()->bounds();
    return r.y + r.h;
  }

  GameObject* target = nullptr;
};

// A body counts when the first ray from the left that reaches it finds its feet at or
// above the top edge, and it falls and has a controller. Rays go 0.5 up from both corners
// and three points between.
TEST_F(Stomp, TheProbeCountsAFallingBodyWhollyAbove) {
  struct Case {
    const char* what;
    float dx, above, fall;  // feet relative to the middle of the top edge; fall speed
    const char* layer;
    bool stomps;
  };
  for (const Case& c : {Case{"falling onto the middle", 0, 0.3f, -4, "Player", true},
                        Case{"falling onto the right corner alone", 0.65f, 0.3f, -4, "Player", true},
                        Case{"falling just beside the right corner", 0.75f, 0.3f, -4, "Player", false},
                        Case{"still above it", 0, 0.3f, 0, "Player", false},
                        Case{"rising above it", 0, 0.3f, 4, "Player", false},
                        Case{"out of the rays' reach", 0, 0.7f, -1, "Player", false},
                        Case{"feet below the top edge", 0, -0.1f, -4, "Player", false},
                        Case{"on a layer outside PlayerMask", 0, 0.3f, -4, "Enemies", false}}) {
    GameObject& worm = Worm();
    const float top = Top(worm);
    const Vec3 at = worm.transform().position();
    kit::CharacterController2D& body = Body({at.x + c.dx, top + c.above}, c.fall, c.layer);
    Frame();
    const Health& health = *worm.GetComponent<Health>();
    EXPECT_EQ(health.CurrentHealth <= 0, c.stomps) << c.what;
    if (c.stomps) EXPECT_NEAR(body.Speed().y, c.fall + 15, 1e-4) << c.what << ": bounced by KnockbackForce";
    else EXPECT_NEAR(body.Speed().y, c.fall, 1e-4) << c.what;
  }
}

// Two bodies above in one frame: one reaction, for the body the leftmost hitting ray met.
TEST_F(Stomp, OnlyTheFirstRayFromTheLeftCounts) {
  GameObject& worm = Worm();
  worm.GetComponent<Health>()->InitialHealth = worm.GetComponent<Health>()->CurrentHealth = 5;
  const float top = Top(worm);
  const float x = worm.transform().position().x;
  kit::CharacterController2D& right = Body({x + 0.4f, top + 0.2f}, -3);
  kit::CharacterController2D& left = Body({x - 0.4f, top + 0.3f}, -3);
  Frame();
  EXPECT_EQ(worm.GetComponent<Health>()->CurrentHealth, 4);
  EXPECT_NEAR(left.Speed().y, 12, 1e-4);
  EXPECT_NEAR(right.Speed().y, -3, 1e-4);
}

// The player jumping onto a worm bounces off it and the worm, with its one health, dies
// from the stomp: it no longer touches the player, and the player is unhurt.
TEST_F(Stomp, ThePlayerStompsAWormAndBouncesOffIt) {
  GameObject& worm = Worm();
  Controller().Teleport({worm.transform().position().x, -14, 0});
  float lowest = 0;
  for (int i = 0; i < 60 && worm.GetComponent<Health>()->CurrentHealth > 0; ++i) {
    Frame();
    lowest = std::min(lowest, Controller().Speed().y);
  }
  ASSERT_LE(worm.GetComponent<Health>()->CurrentHealth, 0);
  EXPECT_GT(Controller().Speed().y, 0) << "bounced up";
  EXPECT_NEAR(Controller().Speed().y, lowest + 15, 0.4f) << "by KnockbackForce (one step's gravity aside)";
  EXPECT_TRUE(worm.GetComponent<Animator>()->GetBool("Die"));
  Frames(120);
  EXPECT_EQ(Player().Health, 100);
}

// A boss pushes its stomper back against the way it faces; an ordinary enemy only bounces.
TEST_F(Stomp, ABossPushesTheStomperAgainstItsFacing) {
  for (float scaleX : {1.f, -1.f, 0.f}) {
    GameObject& worm = Worm();
    Health& health = *worm.GetComponent<Health>();
    health.InitialHealth = health.CurrentHealth = 5;
    health.isBoss = scaleX != 0;
    if (scaleX != 0) worm.transform().SetLocalScale({scaleX, 1, 1});
    kit::CharacterController2D& body = Body({worm.transform().position().x, Top(worm) + 0.2f}, -2);
    Frame();
    EXPECT_NEAR(body.Speed().x, scaleX == 0 ? 0 : -15 * scaleX, 1e-4) << scaleX;
    EXPECT_NEAR(body.Speed().y, 13, 1e-4) << scaleX;
  }
}

// The trampoline replaces the lander's vertical speed with the one that takes it
// JumpPlatformBoost high under its own gravity, however fast it fell; it plays "Bounce".
TEST_F(Stomp, TheTrampolineLaunchesToTheSameHeightHoweverFastTheFall) {
  LoadOne(Group("trampoline", Obj(10 * 32, kFloorY)));
  TrampOline& trampoline = *engine_.scene().FindObjectOfType<TrampOline>();
  GameObject& t = trampoline.gameObject();
  const float gravity = Controller().Parameters().Gravity;
  const float launch = std::sqrt(trampoline.JumpPlatformBoost * -2 * gravity);
  ASSERT_FLOAT_EQ(TrampOline{}.JumpPlatformBoost, 40);
  EXPECT_NEAR(std::sqrt(40 * -2 * -15.f), 34.64f, 0.01f) << "the class's own height at the default gravity";
  Animator& animator = *t.GetComponent<Animator>();
  for (float fall : {-2.f, -12.f}) {
    const int bounces = animator.triggerCount("Bounce");
    kit::CharacterController2D& body = Body({t.transform().position().x, Top(t) + 0.25f}, fall);
    Frame();
    EXPECT_NEAR(body.Speed().y, launch, 1e-4) << fall;
    EXPECT_EQ(animator.triggerCount("Bounce"), bounces + 1);
    DestroyImmediate(body.gameObject());
  }
  // The player falling on it rises JumpPlatformBoost above where it was launched.
  Controller().Teleport({t.transform().position().x + 0.2f, -12, 0});
  float launchedAt = 0, top = -100;
  bool launched = false;
  for (int i = 0; i < 240; ++i) {
    const float before = Controller().Speed().y;
    Frame();
    if (!launched && before < 0 && Controller().Speed().y > 0) {
      launched = true;
      launchedAt = PlayerAt().y;
    }
    top = std::max(top, PlayerAt().y);
  }
  ASSERT_TRUE(launched);
  EXPECT_NEAR(top - launchedAt, trampoline.JumpPlatformBoost, 0.35f);
}

// The shipped trampoline's throw keeps the player in the picture: from a jump off the
// floor onto it, the button held or not, small or grown, the head stays under the view's top edge
// at the top of the arc (the camera never moves up).
TEST_F(Stomp, TheTrampolinesThrowStaysInTheView) {
  for (const bool grown : {false, true}) {
    for (const bool held : {false, true}) {
      LoadOne(Group("trampoline", Obj(6 * 32, kFloorY)));
      GameObject& t = engine_.scene().FindObjectOfType<TrampOline>()->gameObject();
      if (grown) Player().GetMushroom();
      Frames(70);
      const float viewTop = CameraAt().y + Camera().gameObject().GetComponent<tr::Camera>()->orthographicSize;
      const float height = grown ? Player().GrownSize.y : Player().SmallSize.y;
      // Falling onto it from the top of a full jump off the floor (2.93 up), the jump
      // button still held or let go.
      Controller().SetForce({});
      Controller().Teleport({t.transform().position().x, -17 + 2.93f, 0});
      Press(Button::Jump, held);
      float top = -100;
      bool thrown = false;
      for (int i = 0; i < 180; ++i) {
        Frame();
        thrown = thrown || Controller().Speed().y > 11;
        top = std::max(top, PlayerAt().y + height);
      }
      Press(Button::Jump, false);
      const char* what = grown ? (held ? "grown, held" : "grown") : (held ? "small, held" : "small");
      ASSERT_TRUE(thrown) << what;
      EXPECT_LE(top, viewTop) << what << ": the head left the picture";
      EXPECT_GT(top - height, -11.f) << what << ": high enough for a ledge six tiles up";
    }
  }
}

// Kill1 counts the quota down in the store ("KillLeft", the template's `kill` until one is
// stored, below 0 after it is filled); Kill2..Kill9 only count in memory. Data calls them
// by name.
TEST_F(Stomp, TheKillQuotaIsKeptInTheStore) {
  Load(FloorMap(Group("player", Point(2 * 32, kFloorY))));
  PreferenceStore& prefs = engine_.prefs();
  prefs.DeleteKey("KillLeft");
  KillPlus& quota = engine_.scene().CreateObject("Quota").AddComponent<KillPlus>();
  quota.kill = 5;
  const MethodInfo* kill1 = ComponentRegistry::Instance().Find("KillPlus")->Method("Kill1");
  ASSERT_NE(kill1, nullptr);
  for (int i = 0; i < 3; ++i) kill1->call(quota);
  EXPECT_EQ(prefs.GetInt("KillLeft", -99), 2);
  EXPECT_EQ(quota.kill, 2);
  KillPlus& later = engine_.scene().CreateObject("Later").AddComponent<KillPlus>();
  later.kill = 5;
  later.Kill1();
  EXPECT_EQ(prefs.GetInt("KillLeft", -99), 1) << "the stored count wins over the template's";
  prefs.SetInt("KillLeft", 0);
  quota.Kill1();
  EXPECT_EQ(prefs.GetInt("KillLeft", -99), -1);
  const auto entries = prefs.Entries();
  quota.Kill3();
  ComponentRegistry::Instance().Find("KillPlus")->Method("Kill3")->call(quota);
  EXPECT_EQ(quota.kill3, 2);
  EXPECT_EQ(quota.kill1, 0);
  EXPECT_EQ(prefs.Entries().size(), entries.size());
  EXPECT_EQ(prefs.GetInt("KillLeft", -99), -1);
}

}  // namespace
}  // namespace tr::game::testing
