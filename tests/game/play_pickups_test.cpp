// Coins and the fire flower in the Game scene.
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/play/Flower.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class PlayPickups : public PlayWorld {};

TEST_F(PlayPickups, EachCoinCountsOnceAndTwoInOneStepAddTwo) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                Group("coins", Point(8 * 32, kFloorY) + Point(8 * 32, kFloorY) + Point(12 * 32, kFloorY))));
  Frame();  // the level's start step sets the counter
  const int start = GameManager::_gotCoin;
  Hold(Axis::Horizontal, 1);
  int before = start;
  bool sawTwoAtOnce = false;
  for (int i = 0; i < 200; ++i) {
    Frame();
    if (GameManager::_gotCoin - before == 2) sawTwoAtOnce = true;
    before = GameManager::_gotCoin;
  }
  EXPECT_TRUE(sawTwoAtOnce);
  EXPECT_EQ(GameManager::_gotCoin, start + 3);
  Hold(Axis::Horizontal, -1);  // walking back over the spots takes nothing more
  Frames(100);
  EXPECT_EQ(GameManager::_gotCoin, start + 3);
}

TEST_F(PlayPickups, AnEnemyTouchingACoinLeavesIt) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + Group("coins", Point(30 * 32, kFloorY))));
  GameObject* coin = engine_.scene().Find("Coin");
  ASSERT_NE(coin, nullptr);
  GameObject& enemy = engine_.scene().CreateObject("Enemy");
  enemy.SetLayer(12);
  enemy.transform().SetPosition(coin->transform().position() + Vec3{0.5f, 0.5f, 0});
  enemy.AddComponent<BoxCollider2D>();
  Frames(5);
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_EQ(GameManager::_gotCoin, 0);
}

TEST_F(PlayPickups, AFlowerGivesTheFlowerFormAtOnce) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(10);
  ASSERT_EQ(Player().currentState, kit::CharacterBehavior::STATE::NORMAL);
  GameObject& flower = engine_.scene().CreateObject("Flower");
  flower.transform().SetPosition(PlayerAt() + Vec3{0, 0.5f, 0});
  flower.AddComponent<BoxCollider2D>().isTrigger = true;
  flower.AddComponent<Flower>();
  // The first physics step that sees the overlap changes the form.
  const float until = engine_.time.fixedTime() + engine_.time.fixedDeltaTime();
  while (engine_.time.fixedTime() <= until) Frame();
  EXPECT_EQ(Player().currentState, kit::CharacterBehavior::STATE::FLOWER);
  EXPECT_TRUE(Player().hidenState);  // the second of grace after a change of form
  EXPECT_FALSE(flower.activeSelf());
}

}  // namespace
}  // namespace tr::game::testing
