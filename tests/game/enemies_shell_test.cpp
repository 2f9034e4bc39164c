// The shell enemy (a snail placed from the map) in the Game scene: its three states, the
// kicks that send it sliding away from the player, what a sliding shell does to enemies
// and to the player, its wake-up and its damage.
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Beetle.h"
#include "game/enemies/Snail.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/Health.h"
#include "kit/SimpleWalk.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

using kit::CharacterBehavior;
using STATE = Snail::STATE;

class Shell : public PlayWorld {
 protected:
  // The floor map with the player at x = 3 and a snail at x = 10 (and more enemies given),
  // the snail standing still until a test lets it walk.
  void LoadShell(const std::string& more = "") {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                  Group("enemies", Obj(10 * 32, kFloorY, {{"k", "snail"}}) + more)));
    snail = engine_.scene().FindObjectOfType<Snail>();
    ASSERT_NE(snail, nullptr);
    walk = snail->gameObject().GetComponent<kit::SimpleWalk>();
    walk->currentSpeed = 0;
    Frames(20);
  }
  float ShellX() { return snail->transform().position().x; }
  float ShellTop() {
    const Rect r = snail->gameObject().GetComponent<BoxCollider2D>()->bounds();
    return r.y + r.h;
  }
  bool Idle() { return snail->gameObject().GetComponent<Animator>()->GetBool("Idle"); }
  // The player dropped onto the shell from a little above, `dx` from its middle; frames
  // until the probe has reacted (the player's vertical speed turned upwards).
  bool LandOn(float dx) {
    Controller().SetForce({});
    Controller().Teleport({ShellX() + dx, ShellTop() + 0.45f, 0});
    for (int i = 0; i < 30; ++i) {
      Frame();
      if (Controller().Speed().y > 0) return true;
    }
    return false;
  }
  // The player put beside the still shell (no contact on the way), then the contact.
  void TouchFrom(float dx) {
    auto* box = snail->gameObject().GetComponent<Collider2D>();
    box->SetEnabled(false);
    Controller().SetForce({});
    Controller().Teleport({ShellX() + dx, -17, 0});
    Frames(2);
    box->SetEnabled(true);
    // Stops in the frame of the contact, so the knockback is still what the contact set.
    const int health = Player().Health;
    const auto form = Player().currentState;
    const STATE state = snail->currentState;
    for (int i = 0; i < 3 && Player().Health == health && Player().currentState == form &&
                    snail->currentState == state && box->enabled();
         ++i)
      Frame();
  }
  void Sleep() {
    snail->Sleep();
    ASSERT_EQ(snail->currentState, STATE::SLEEPING);
  }

  Snail* snail = nullptr;
  kit::SimpleWalk* walk = nullptr;
};

// Walking -> stomped: asleep in its shell, still; stomped again: kicked, sliding away from
// the player at dashSpeed and off ledges; a stomp on a sliding shell only bounces the
// stomper. Each stomp bounces the player and never hurts it.
TEST_F(Shell, StompsPutItToSleepThenKickIt) {
  LoadShell();
  walk->currentSpeed = snail->normalSpeed;
  ASSERT_TRUE(LandOn(-0.2f));
  EXPECT_EQ(snail->currentState, STATE::SLEEPING);
  EXPECT_EQ(walk->currentSpeed, 0);
  EXPECT_TRUE(Idle());
  Frames(40);
  ASSERT_TRUE(LandOn(-0.2f)) << "the player at its left";
  EXPECT_EQ(snail->currentState, STATE::DASHING);
  EXPECT_EQ(walk->currentSpeed, snail->dashSpeed);
  EXPECT_FALSE(walk->AvoidFalling);
  EXPECT_EQ(walk->_direction.x, 1) << "away from the player";
  EXPECT_TRUE(Idle());
  Frame();
  ASSERT_TRUE(LandOn(0));
  EXPECT_EQ(snail->currentState, STATE::DASHING);
  EXPECT_EQ(Player().Health, 100);
}

// A kicked shell flies off: a player walking after it falls clearly behind. One sliding
// back at the player can still be jumped: a press when it is 3 units away clears it.
TEST_F(Shell, AKickedShellFliesOffAndCanBeJumpedWhenItComesBack) {
  for (const std::string kind : {"snail", "turtle"}) {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + Group("enemies", Obj(10 * 32, kFloorY, {{"k", kind}}))));
    snail = engine_.scene().FindObjectOfType<Snail>();
    ASSERT_NE(snail, nullptr) << kind;
    walk = snail->gameObject().GetComponent<kit::SimpleWalk>();
    Frames(20);
    Sleep();
    Hold(Axis::Horizontal, 1);
    for (int i = 0; i < 120 && snail->currentState != STATE::DASHING; ++i) Frame();
    ASSERT_EQ(snail->currentState, STATE::DASHING) << kind << ": walked into, it is kicked";
    const float gap = ShellX() - PlayerAt().x;
    Frames(60);
    EXPECT_GT(ShellX() - PlayerAt().x - gap, 4) << kind << ": a second of walking after it";
    Hold(Axis::Horizontal, 0);
    // Sent back at the player standing 8 units off.
    Frames(30);
    walk->_direction.x = -1;
    snail->transform().Teleport(PlayerAt() + Vec3{8, 0, 0});
    for (int i = 0; i < 60 && ShellX() - PlayerAt().x > 3; ++i) Frame();
    ASSERT_LE(ShellX() - PlayerAt().x, 3) << kind << ": it comes back";
    Press(Button::Jump, true);
    for (int i = 0; i < 90; ++i) Frame();
    Press(Button::Jump, false);
    EXPECT_LT(ShellX(), PlayerAt().x - 3) << kind << ": it went by underneath";
    EXPECT_EQ(Player().Health, 100) << kind;
    EXPECT_EQ(Player().currentState, CharacterBehavior::STATE::NORMAL);
  }
}

// Which way a kick sends it: right when the shell stands at or right of the player.
TEST_F(Shell, AKickSendsItAwayFromThePlayer) {
  struct Case {
    const char* how;
    float dx;  // the player's x from the shell's
    float direction;
  };
  for (const Case& c : {Case{"stomped from its right", 0.3f, -1}, Case{"stomped from its left", -0.3f, 1},
                        Case{"touched from its right", 0.7f, -1}, Case{"touched from its left", -0.7f, 1}}) {
    LoadShell();
    Sleep();
    if (std::string(c.how).find("stomped") == 0) ASSERT_TRUE(LandOn(c.dx)) << c.how;
    else TouchFrom(c.dx);
    EXPECT_EQ(snail->currentState, STATE::DASHING) << c.how;
    EXPECT_EQ(walk->_direction.x, c.direction) << c.how;
    EXPECT_EQ(Player().Health, 100) << c.how << ": a kick never hurts";
  }
  // Exactly at the player's x counts as at its right.
  LoadShell();
  Sleep();
  Controller().Teleport({ShellX(), -12, 0});
  Frame();
  snail->Dash();
  EXPECT_EQ(walk->_direction.x, 1);
}

// What touching the shell does to the player, by the shell's state and the player's form.
TEST_F(Shell, TouchingItByStateAndForm) {
  struct Case {
    const char* what;
    STATE state;
    CharacterBehavior::STATE form;
    bool shield;
    int health;                    // the player's afterwards
    CharacterBehavior::STATE after;  // the player's form afterwards
    STATE shellAfter;
    bool shellDies;
  };
  using F = CharacterBehavior::STATE;
  for (const Case& c : {Case{"small player, walking shell", STATE::WALKING, F::NORMAL, false, 90, F::NORMAL, STATE::WALKING, false},
                        Case{"small player, sliding shell", STATE::DASHING, F::NORMAL, false, 90, F::NORMAL, STATE::DASHING, false},
                        Case{"grown player, walking shell", STATE::WALKING, F::MUSHROOM, false, 100, F::NORMAL, STATE::WALKING, false},
                        Case{"flower player, sliding shell", STATE::DASHING, F::FLOWER, false, 100, F::NORMAL, STATE::DASHING, false},
                        Case{"grown player, sleeping shell: kicked", STATE::SLEEPING, F::MUSHROOM, false, 100, F::MUSHROOM, STATE::DASHING, false},
                        Case{"star, sleeping shell", STATE::SLEEPING, F::NORMAL, true, 100, F::NORMAL, STATE::SLEEPING, true},
                        Case{"star, sliding shell", STATE::DASHING, F::NORMAL, true, 100, F::NORMAL, STATE::DASHING, true}}) {
    LoadShell();
    if (c.form == F::MUSHROOM) Player().GetMushroom();
    if (c.form == F::FLOWER) Player().GetFlower();
    if (c.shield) Player().GetStar();
    Frames(70);  // past the grace of the change of form
    if (c.state != STATE::WALKING) Sleep();
    if (c.state == STATE::DASHING) {
      snail->Dash();
      walk->currentSpeed = 0;  // held where the contact is put
    }
    TouchFrom(-0.6f);
    EXPECT_EQ(Player().Health, c.health) << c.what;
    EXPECT_EQ(Player().currentState, c.after) << c.what;
    EXPECT_EQ(snail->currentState, c.shellAfter) << c.what;
    EXPECT_EQ(std::fabs(snail->transform().localRotation().z - 180) < 1e-3f, c.shellDies) << c.what;
    if (c.health < 100) {
      EXPECT_LE(Controller().Speed().x, -10 + 0.5f) << c.what << ": thrown back to the left";
      EXPECT_GE(Controller().Speed().x, -20 - 0.5f) << c.what;
    }
  }
}

// A player in its grace second after a change of form passes the shell untouched and does
// not kick it.
TEST_F(Shell, ThePlayerInItsGraceSecondPassesUntouched) {
  for (STATE state : {STATE::WALKING, STATE::SLEEPING}) {
    LoadShell();
    if (state == STATE::SLEEPING) Sleep();
    Player().GetMushroom();
    TouchFrom(-0.6f);
    EXPECT_EQ(Player().currentState, CharacterBehavior::STATE::MUSHROOM);
    EXPECT_EQ(snail->currentState, state);
  }
}

// A sliding shell kills the enemies it runs into (and walks on through them).
TEST_F(Shell, ASlidingShellKillsTheEnemiesItMeets) {
  LoadShell(Obj(14 * 32, kFloorY, {{"k", "worm"}}, 2) + Obj(16 * 32, kFloorY, {{"k", "hedgehog"}}, 3));
  std::vector<GameObject*> others;
  for (GiveDamageToPlayer* e : engine_.scene().FindObjectsOfType<GiveDamageToPlayer>()) {
    e->gameObject().GetComponent<kit::SimpleWalk>()->currentSpeed = 0;
    others.push_back(&e->gameObject());
  }
  ASSERT_EQ(others.size(), 2u);
  Sleep();
  snail->Dash();
  Frames(90);
  for (GameObject* o : others) {
    EXPECT_NEAR(o->transform().localRotation().z, 180, 1e-3) << o->name << " killed";
  }
  EXPECT_GT(ShellX(), 16) << "slid on";
}

// Asleep, it comes out again 5 s after it fell asleep or after the last contact, whichever
// is later.
TEST_F(Shell, ItWakesUpFiveSecondsAfterTheLastTouch) {
  LoadShell();
  ASSERT_TRUE(LandOn(0.1f));
  ASSERT_EQ(snail->currentState, STATE::SLEEPING);
  Controller().Teleport({3, -17, 0});
  Frames(120);  // 2 s
  // Another enemy brushes it: the count starts again.
  GameObject& brush = engine_.scene().CreateObject("Brush");
  brush.transform().SetPosition(snail->transform().position());
  brush.AddComponent<BoxCollider2D>().isTrigger = true;
  Frames(2);
  EXPECT_LT(snail->sleepTimer, 0.05f) << "reset by the contact";
  Destroy(brush);
  int frames = 0;
  while (snail->currentState == STATE::SLEEPING && frames < 600) {
    Frame();
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, snail->sleepTimeHanle, 2.5 / 60);
  EXPECT_EQ(snail->currentState, STATE::WALKING);
  EXPECT_EQ(walk->currentSpeed, snail->normalSpeed);
  EXPECT_FALSE(Idle());
}

// A hit that leaves health flashes it ten times; one that takes the rest kills it: it
// turns over and drops through the floor. The player's fireballs hurt it.
TEST_F(Shell, ShotsHurtItAndKillItAtZero) {
  LoadShell();
  SpriteRenderer& sprite = *snail->gameObject().GetComponent<SpriteRenderer>();
  Player().GetFlower();
  Frames(70);
  Press(Button::Fire, true);
  Frame();
  Press(Button::Fire, false);
  for (int i = 0; i < 60 && snail->CurrentHealth() == snail->InitialHealth; ++i) Frame();
  ASSERT_EQ(snail->CurrentHealth(), snail->InitialHealth - 1);
  int reds = 0;
  bool wasRed = false;
  for (int i = 0; i < 30; ++i) {
    const bool red = sprite.color == Health::kFlashColor;
    if (red && !wasRed) ++reds;
    wasRed = red;
    Frame();
  }
  EXPECT_EQ(reds, 10) << "ten red flashes in 0.4 s";
  EXPECT_NE(sprite.color, Health::kFlashColor);
  snail->TakeDamage(snail->CurrentHealth(), nullptr);
  EXPECT_NEAR(snail->transform().localRotation().z, 180, 1e-3);
  EXPECT_FALSE(snail->gameObject().GetComponent<Collider2D>()->enabled());
  EXPECT_FALSE(walk->enabled());
  Frames(180);  // up by its hop first
  EXPECT_LT(snail->transform().position().y, -19) << "dropped through the floor";
  Frames(120);
  EXPECT_FALSE(snail->gameObject().activeSelf()) << "out of the level";
}

// A shell kicked off a ledge into a pit falls out of the level and is switched off there.
TEST_F(Shell, AShellKickedIntoAPitGoes) {
  std::string map = FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                             Group("enemies", Obj(10 * 32, kFloorY, {{"k", "snail"}})));
  const std::string whole = "  <object id=\"1\" x=\"0\" y=\"544\" width=\"9600\" height=\"96\"/>\n";
  map.replace(map.find(whole), whole.size(), "  <object id=\"1\" x=\"0\" y=\"544\" width=\"384\" height=\"96\"/>\n");
  Load(map);
  snail = engine_.scene().FindObjectOfType<Snail>();
  walk = snail->gameObject().GetComponent<kit::SimpleWalk>();
  walk->currentSpeed = 0;
  Frames(20);
  Sleep();
  snail->Dash();
  ASSERT_EQ(walk->_direction.x, 1);
  Ref<GameObject> shell = &snail->gameObject();
  int frames = 0;
  for (; frames < 300 && shell->activeSelf(); ++frames) Frame();
  EXPECT_FALSE(shell->activeSelf());
  EXPECT_EQ(snail->currentState, STATE::DASHING) << "alive when it fell";
}

}  // namespace
}  // namespace tr::game::testing
