// Every enemy kind of the map in the Game scene meets the player as its kind should: each
// hurts a small player who runs into it, and a player landing on it bounces off the ones
// that can be stomped and is hurt by the others (the spiky, the underwater, the hazards).
#include <string>

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/AutoRotate.h"
#include "game/enemies/Leap.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/Health.h"
#include "kit/PlatformMotion.h"
#include "kit/SimpleWalk.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

struct KindCase {
  const char* kind;
  int rowsUp;  // its map point this many tiles above the player's feet, so it starts on the player
  bool stompable;
};

class Kinds : public PlayWorld, public ::testing::WithParamInterface<KindCase> {
 protected:
  // The player at x = 3 on the floor and one enemy of the kind placed on it.
  void PlaceOnThePlayer(const KindCase& c, int x = 3, int playerX = 3) {
    Load(FloorMap(Group("player", Point(playerX * 32, kFloorY)) +
                  Group("enemies", Obj(x * 32, kFloorY - c.rowsUp * 32, {{"k", c.kind}}))));
  }
  // The enemy held where it is: its walk, path, leaps or swing stopped.
  static void Hold(GameObject& enemy) {
    if (auto* m = enemy.GetComponent<kit::SimpleWalk>()) m->SetEnabled(false);
    if (auto* m = enemy.GetComponent<kit::PlatformMotion>()) m->SetEnabled(false);
    if (auto* m = enemy.GetComponent<Leap>()) m->SetEnabled(false);
    if (auto* m = enemy.GetComponent<AutoRotate>()) m->SetEnabled(false);
  }
};

// The touch costs a small player DamageToGive (10 of its 100) and throws it back.
TEST_P(Kinds, HurtsASmallPlayerWhoTouchesIt) {
  PlaceOnThePlayer(GetParam());
  ASSERT_NE(engine_.scene().FindObjectOfType<GiveDamageToPlayer>(), nullptr);
  for (int i = 0; i < 30 && Player().Health == 100; ++i) Frame();
  EXPECT_EQ(Player().Health, 90);
  EXPECT_GE(std::fabs(Controller().Speed().x), 10) << "knocked back";
}

// The player falls onto the enemy from just above: one it can stomp throws it up and loses
// health, with the player unharmed; any other hurts it. (Both stand clear of the sea a sea
// fish lays at the map's start, whose way out would push the player up.)
TEST_P(Kinds, ALandingOnItBouncesOrHurtsAsTheKindIs) {
  const KindCase& c = GetParam();
  PlaceOnThePlayer(c, 28, 20);
  Frames(30);
  GameObject& enemy = engine_.scene().FindObjectOfType<GiveDamageToPlayer>()->gameObject();
  Hold(enemy);
  Frames(2);
  const Rect top = enemy.GetComponent<Collider2D>()->bounds();
  Controller().Teleport({top.x + top.w / 2, top.y + top.h + 0.2f, 0});
  Controller().SetForce({0, -6});
  auto* health = enemy.GetComponent<Health>();
  const int before = health ? health->CurrentHealth : 0;
  bool bounced = false;
  for (int i = 0; i < 20 && Player().Health == 100 && (!health || health->CurrentHealth == before); ++i) {
    Frame();
    bounced = bounced || Controller().Speed().y > 0;
  }
  if (c.stompable) {
    EXPECT_TRUE(bounced);
    EXPECT_EQ(Player().Health, 100);
    ASSERT_NE(health, nullptr);
    EXPECT_LT(health->CurrentHealth, before) << "a stomp costs it health";
  } else {
    EXPECT_EQ(Player().Health, 90);
    if (health) { EXPECT_EQ(health->CurrentHealth, before); }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Map, Kinds,
    ::testing::Values(KindCase{"frog", 0, true}, KindCase{"bird", 0, true}, KindCase{"vbird", 0, true},
                      KindCase{"octopus", 0, false}, KindCase{"sea_fish", 0, false}, KindCase{"ffish", 0, true},
                      KindCase{"spider", 0, true}, KindCase{"saw", 0, false}, KindCase{"chain", 3, false},
                      KindCase{"fireball", 0, false}, KindCase{"cactus", 0, false}, KindCase{"skeleton", 0, true}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace tr::game::testing
