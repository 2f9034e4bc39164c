// A dying enemy hurts no one, whichever way it died: in the Game scene a walker and a
// flyer are killed by each death and their bodies, still there to show the death, are
// brought onto the player; the player keeps its health. A live one brought the same way
// hurts it, which shows the contact is really met.
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Snail.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/Health.h"
#include "kit/FallDown.h"
#include "kit/LevelHooks.h"
#include "kit/PlatformMotion.h"
#include "kit/SimpleWalk.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

enum class Death { None, Stomp, Shots, Star, Shell, Bump };
const char* const kDeathNames[] = {"no death", "stomp", "shots", "star", "shell", "bump"};

class DyingHarmless : public PlayWorld {
 protected:
  // The floor map with the player at x = 3, the enemy of `kind` held at x = 10 (on a bonus
  // block above the player for a bump), and a snail at x = 6 for a shell.
  GameObject& Place(const char* kind, Death death) {
    std::string groups = Group("player", Point(3 * 32, kFloorY));
    std::string enemies = Obj(10 * 32, kFloorY, {{"k", kind}}, 2);
    if (death == Death::Shell) enemies += Obj(6 * 32, kFloorY, {{"k", "snail"}}, 3);
    if (death == Death::Bump) groups += Group("bonus_blocks", Obj(3 * 32, 15 * 32, {{"1", "coin"}}));
    Load(FloorMap(groups + Group("enemies", enemies)));
    GameObject* target = nullptr;
    for (GiveDamageToPlayer* e : engine_.scene().FindObjectsOfType<GiveDamageToPlayer>())
      if (!e->gameObject().GetComponent<Snail>()) target = &e->gameObject();
    if (auto* walk = target->GetComponent<kit::SimpleWalk>()) walk->currentSpeed = 0;
    if (auto* path = target->GetComponent<kit::PlatformMotion>()) path->SetEnabled(false);
    if (Snail* shell = engine_.scene().FindObjectOfType<Snail>())
      shell->gameObject().GetComponent<kit::SimpleWalk>()->currentSpeed = 0;
    Frames(20);
    return *target;
  }

  static bool Dying(GameObject& e) { return e.GetComponent<kit::FallDown>()->_isFalled; }

  // Puts the enemy's body where the player stands, without a contact on the way.
  void BringToPlayer(GameObject& e, Vec3 offset = {}) {
    auto* controller = e.GetComponent<kit::CharacterController2D>();
    if (controller && controller->isActiveAndEnabled()) controller->Teleport(PlayerAt() + offset);
    else e.transform().SetPosition(PlayerAt() + offset);
  }

  void Kill(GameObject& e, Death death) {
    switch (death) {
      case Death::None: return;
      case Death::Stomp: {  // the player dropped onto it
        const Rect top = e.GetComponent<Collider2D>()->bounds();
        Controller().Teleport({top.x + top.w / 2, top.y + top.h + 0.2f, 0});
        Controller().SetForce({0, -6});
        break;
      }
      case Death::Shots: {  // the staged death of its Health
        Health& health = *e.GetComponent<Health>();
        while (health.CurrentHealth > 0) health.TakeDamage(1, nullptr);
        break;
      }
      case Death::Star: {
        Player().GetStar();
        auto* box = e.GetComponent<Collider2D>();
        box->SetEnabled(false);
        BringToPlayer(e, {0.3f, 0, 0});
        Frames(3);
        box->SetEnabled(true);
        break;
      }
      case Death::Shell: {
        Snail& shell = *engine_.scene().FindObjectOfType<Snail>();
        shell.Sleep();
        shell.Dash();
        break;
      }
      case Death::Bump:
        if (e.GetComponent<kit::CharacterController2D>()) {  // standing on the block the player jumps into
          e.GetComponent<kit::CharacterController2D>()->Teleport({3.5f, -14, 0});
          Controller().Teleport({3.5f, -17, 0});
          Frames(30);
          Press(Button::Jump, true);
        } else {  // a flyer stands on no block: the hook a bumped block calls
          kit::LevelHooks::Of(engine_).KillEnemy(e);
        }
        break;
    }
    for (int i = 0; i < 120 && !Dying(e); ++i) Frame();
    Press(Button::Jump, false);
    Player().hasShield = false;  // the star's end: a contact would hurt again
  }
};

TEST_F(DyingHarmless, NoDeathLeavesABodyThatHurtsThePlayer) {
  for (const char* kind : {"worm", "bird"}) {
    for (Death death : {Death::None, Death::Stomp, Death::Shots, Death::Star, Death::Shell, Death::Bump}) {
      const std::string what = std::string(kind) + " by " + kDeathNames[static_cast<int>(death)];
      GameObject& e = Place(kind, death);
      Kill(e, death);
      if (death != Death::None) {
        ASSERT_TRUE(Dying(e)) << what;
      }
      ASSERT_EQ(Player().Health, 100) << what;
      for (int i = 0; i < 10 && e.activeInHierarchy(); ++i) {  // a fresh touch each time
        BringToPlayer(e, {3, 0, 0});
        Frame();
        BringToPlayer(e);
        Frame();
      }
      if (death == Death::None) {
        EXPECT_EQ(Player().Health, 90) << what << ": a live one hurts";
      } else {
        EXPECT_EQ(Player().Health, 100) << what;
        EXPECT_TRUE(e.activeSelf()) << what << ": its death is seen";
      }
    }
  }
}

// A spider's thread goes with it, whichever way it died: it would hang in the air above
// the falling body.
TEST_F(DyingHarmless, ADeadSpiderLeavesNoThreadBehind) {
  for (Death death : {Death::Shots, Death::Bump}) {
    const std::string what = std::string("spider by ") + kDeathNames[static_cast<int>(death)];
    GameObject& e = Place("spider", death);
    Transform* net = e.transform().Find("Net");
    ASSERT_NE(net, nullptr) << what;
    ASSERT_TRUE(net->gameObject().activeInHierarchy()) << what;
    Kill(e, death);
    ASSERT_TRUE(Dying(e)) << what;
    EXPECT_FALSE(net->gameObject().activeSelf()) << what;
  }
}

}  // namespace
}  // namespace tr::game::testing
