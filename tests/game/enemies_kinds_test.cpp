// Every enemy kind of the map in the Game scene meets the player as its kind should: each
// hurts a small player who runs into it.
#include <string>

#include "engine/core/Scene.h"
#include "game/play/GiveDamageToPlayer.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

struct KindCase {
  const char* kind;
  int rowsUp;  // its map point this many tiles above the player's feet, so it starts on the player
};

class Kinds : public PlayWorld, public ::testing::WithParamInterface<KindCase> {
 protected:
  // The player at x = 3 on the floor and one enemy of the kind placed on it.
  void PlaceOnThePlayer(const KindCase& c) {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                  Group("enemies", Obj(3 * 32, kFloorY - c.rowsUp * 32, {{"k", c.kind}}))));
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

INSTANTIATE_TEST_SUITE_P(Map, Kinds,
                         ::testing::Values(KindCase{"frog", 0}, KindCase{"bird", 0}, KindCase{"vbird", 0},
                                           KindCase{"octopus", 0}, KindCase{"sea_fish", 0}, KindCase{"ffish", 0},
                                           KindCase{"spider", 0}, KindCase{"saw", 0}, KindCase{"chain", 3},
                                           KindCase{"fireball", 0}, KindCase{"cactus", 0},
                                           KindCase{"skeleton", 0}),
                         [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
}  // namespace tr::game::testing
