// A dying enemy hurts no one, whichever way it died: in the Game scene a walker and a
// flyer are killed by each death and their bodies, still there to show the death, are
// brought onto the player; the player keeps its health. A live one brought the same way
// hurts it, which shows the contact is really met.
#include <string>

#include "kit/FallDown.h"
#include "kit/LevelHooks.h"
#include "support/game/EnemyDeathWorld.h"

namespace tr::game::testing {
namespace {

class DyingHarmless : public EnemyDeathWorld {
 protected:
  static bool Dying(GameObject& e) { return e.GetComponent<kit::FallDown>()->_isFalled; }

  // Puts the enemy's body where the player stands, without a contact on the way.
  void BringToPlayer(GameObject& e, Vec3 offset = {}) { Put(e, PlayerAt() + offset); }

  void Kill(GameObject& e, Death death) {
    if (death == Death::Stomp) {  // the player dropped onto it
      const Rect top = e.GetComponent<Collider2D>()->bounds();
      Controller().Teleport({top.x + top.w / 2, top.y + top.h + 0.2f, 0});
      Controller().SetForce({0, -6});
    } else if (death == Death::Star) {
      BringBesideTheStarredPlayer(e);
    } else if (death == Death::Bump && !e.GetComponent<kit::CharacterController2D>()) {
      kit::LevelHooks::Of(engine_).KillEnemy(e);  // a flyer stands on no block: the hook a bumped block calls
    } else {
      KillTheSameWay(e, death);
    }
    for (int i = 0; i < 120 && !Dying(e); ++i) Frame();
    Press(Button::Jump, false);
    Player().hasShield = false;  // the star's end: a contact would hurt again
  }
};

TEST_F(DyingHarmless, NoDeathLeavesABodyThatHurtsThePlayer) {
  for (const char* kind : {"worm", "bird"}) {
    for (Death death : {Death::None, Death::Stomp, Death::Shots, Death::Star, Death::Shell, Death::Bump}) {
      const std::string what = std::string(kind) + " by " + DeathName(death);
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
    const std::string what = std::string("spider by ") + DeathName(death);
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
