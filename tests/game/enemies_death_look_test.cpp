// How a killed walker looks in the Game scene, by the way it died. Their die frames are
// drawn standing, knocked out and squashed flat: a stomp or a shot leaves the body as it
// stood, sinking where it was; the deaths that turn the body over (the star, a sliding
// shell, a block bumped from below) show that frame head down as the body drops.
#include <cmath>

#include "engine/core/components/SpriteRenderer.h"
#include "support/game/EnemyDeathWorld.h"

namespace tr::game::testing {
namespace {

class DeathLook : public EnemyDeathWorld {
 protected:
  static bool Dead(GameObject& e) {
    return e.GetComponent<Health>()->CurrentHealth <= 0 || std::fabs(e.transform().localRotation().z) > 1;
  }

  void Kill(GameObject& e, Death death) {
    if (death == Death::Stomp) {  // the player dropped onto it
      Controller().Teleport({e.transform().position().x, -14, 0});
    } else if (death == Death::Star) {
      BringBesideTheStarredPlayer(e);
    } else {
      KillTheSameWay(e, death);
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
  for (const Case& c : {Case{"worm", Death::Stomp, 0}, Case{"crab", Death::Shots, 0}, Case{"hedgehog", Death::Shots, 0},
                        Case{"worm", Death::Star, 180}, Case{"crab", Death::Shell, 180},
                        Case{"hedgehog", Death::Bump, 180}, Case{"crab", Death::Stomp, 0}}) {
    const std::string what = std::string(c.kind) + " by " + DeathName(c.death);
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
