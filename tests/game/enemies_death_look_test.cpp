// How a killed walker looks in the Game scene, by the way it died. Their die frames are
// drawn standing, knocked out and squashed flat: a stomp or a shot leaves the body as it
// stood, sinking where it was; the deaths that turn the body over (the star, a sliding
// shell, a block bumped from below) show that frame head down as the body drops.
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Snail.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/Health.h"
#include "kit/SimpleWalk.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

enum class Death { Stomp, Shots, Star, Shell, Bump };

class DeathLook : public PlayWorld {
 protected:
  // The floor map with the player at x = 3, the enemy of `kind` standing still at x = 10
  // (on a bonus block above the player for a bump), and a snail at x = 6 for a shell.
  GameObject& Place(const char* kind, Death death) {
    std::string groups = Group("player", Point(3 * 32, kFloorY));
    std::string enemies = Obj(10 * 32, kFloorY, {{"k", kind}}, 2);
    if (death == Death::Shell) enemies += Obj(6 * 32, kFloorY, {{"k", "snail"}}, 3);
    if (death == Death::Bump) groups += Group("bonus_blocks", Obj(3 * 32, 15 * 32, {{"1", "coin"}}));
    Load(FloorMap(groups + Group("enemies", enemies)));
    GameObject* target = nullptr;
    for (GiveDamageToPlayer* e : engine_.scene().FindObjectsOfType<GiveDamageToPlayer>()) {
      e->gameObject().GetComponent<kit::SimpleWalk>()->currentSpeed = 0;
      if (!e->gameObject().GetComponent<Snail>()) target = &e->gameObject();
    }
    if (Snail* shell = engine_.scene().FindObjectOfType<Snail>())
      shell->gameObject().GetComponent<kit::SimpleWalk>()->currentSpeed = 0;
    Frames(20);
    return *target;
  }

  static bool Dead(GameObject& e) {
    return e.GetComponent<Health>()->CurrentHealth <= 0 || std::fabs(e.transform().localRotation().z) > 1;
  }

  void Kill(GameObject& e, Death death) {
    switch (death) {
      case Death::Stomp:  // the player dropped onto it
        Controller().Teleport({e.transform().position().x, -14, 0});
        break;
      case Death::Shots: {
        Health& health = *e.GetComponent<Health>();
        while (health.CurrentHealth > 0) health.TakeDamage(1, nullptr);
        break;
      }
      case Death::Star: {  // the enemy brought to the player, no contact on the way
        Player().GetStar();
        auto* box = e.GetComponent<Collider2D>();
        box->SetEnabled(false);
        e.GetComponent<kit::CharacterController2D>()->Teleport(PlayerAt() + Vec3{0.3f, 0, 0});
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
      case Death::Bump:  // standing on the block the player jumps into from below
        e.GetComponent<kit::CharacterController2D>()->Teleport({3.5f, -14, 0});
        Controller().Teleport({3.5f, -17, 0});
        Frames(30);
        Press(Button::Jump, true);
        break;
    }
    for (int i = 0; i < 120 && !Dead(e); ++i) Frame();
    Press(Button::Jump, false);
    Frames(2);  // the animator shows the death
  }
};

TEST_F(DeathLook, EachDeathShowsTheDieFrameTurnedOverOnlyWhenTheBodyIs) {
  struct Case {
    const char* kind;
    Death death;
    float rotation;
  };
  const char* names[] = {"stomp", "shots", "star", "shell", "bump"};
  for (const Case& c : {Case{"worm", Death::Stomp, 0}, Case{"crab", Death::Shots, 0}, Case{"hedgehog", Death::Shots, 0},
                        Case{"worm", Death::Star, 180}, Case{"crab", Death::Shell, 180},
                        Case{"hedgehog", Death::Bump, 180}, Case{"crab", Death::Stomp, 0}}) {
    const std::string what = std::string(c.kind) + " by " + names[static_cast<int>(c.death)];
    GameObject& e = Place(c.kind, c.death);
    Kill(e, c.death);
    ASSERT_TRUE(Dead(e)) << what;
    EXPECT_EQ(e.GetComponent<SpriteRenderer>()->sprite, "enemies:" + std::string(c.kind) + "_die") << what;
    EXPECT_NEAR(e.transform().localRotation().z, c.rotation, 1e-3) << what;
    EXPECT_TRUE(e.activeSelf()) << what << ": its death is seen";
    EXPECT_EQ(Player().Health, 100) << what;
  }
}

}  // namespace
}  // namespace tr::game::testing
