// Blocks hit from below: items come out once, the used look, breaking for a grown player.
#include "engine/core/Scene.h"
#include "kit/Block.h"

#include <gtest/gtest.h>

#include "engine/core/TemplateStore.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/PhysicsComponents.h"
#include "kit/CharacterBehavior.h"
#include "kit/LevelHooks.h"
#include "kit/PowerUp.h"
#include "kit/RaycastController2D.h"
#include "support/kit/KitWorld.h"

namespace tr::kit::test {
namespace {

class CountingLevel : public NullLevelHooks {
 public:
  explicit CountingLevel(Engine& engine) : engine_(engine) { Register(engine, this); }
  ~CountingLevel() override { Unregister(engine_, this); }
  void CollectCoin() override { ++coins; }
  int coins = 0;

 private:
  Engine& engine_;
};

// A power-up as the kit's blocks release one: it walks off to the right once out.
constexpr char kMushroom[] = R"({"name": "Mushroom", "components": [
  {"type": "SpriteRenderer"},
  {"type": "BoxCollider2D", "isTrigger": true, "size": [0.8, 0.8], "offset": [0.0, 0.4]},
  {"type": "RaycastController2D"},
  {"type": "SimpleWalk", "Speed": 3, "_direction": [1, 0], "AvoidFalling": false, "FlipSprite": false},
  {"type": "PowerUp", "currentType": "MUSHROOM"}]})";

class BlockTest : public ::testing::Test {
 protected:
  BlockTest() {
    RegisterPhysicsComponents();  // the power-up template names collider types
    std::string error;
    EXPECT_TRUE(world.engine().templates().AddFromText("Mushroom", kMushroom, &error)) << error;
    world.Ground({0, -0.5f}, {20, 1});
    GameObject& g = world.Ground({0, 3.5f}, {1, 1}, "Block");  // underside at y = 3
    sprite = &g.AddComponent<SpriteRenderer>();
    block = &g.AddComponent<Block>();
    character = &world.Player({0, 0, 0});
    world.Settle();
  }
  // Jumps straight up under the block and lands again.
  void JumpUnder() {
    character->JumpStart();
    world.Steps(120);
    character->JumpStop();
  }
  // Released power-ups, taken ones (deactivated) included.
  int PowerUps() {
    int n = 0;
    for (GameObject* root : world.scene().rootObjects()) n += root->GetComponent<PowerUp>() ? 1 : 0;
    return n;
  }

  KitWorld world;
  CountingLevel level{world.engine()};
  SpriteRenderer* sprite = nullptr;
  Block* block = nullptr;
  CharacterBehavior* character = nullptr;
};

TEST_F(BlockTest, ShowsTheLookItWasGiven) {
  block->currentBlockSpriteType = Block::BLOCK_SPRITE_TYPE::TYPE_2;
  world.Steps(1);  // the spawner sets the look after creation; it shows from the start
  EXPECT_EQ(sprite->sprite, "items:block_look2");
}

TEST_F(BlockTest, ACoinComesOutOnceThenTheBlockIsUsed) {
  block->currentBlockType = Block::BLOCK_TYPE::BONUS_BLOCK;
  block->currentItemGenerateType = Block::ITEM_GENERATE_TYPE::COIN;
  JumpUnder();
  EXPECT_EQ(level.coins, 1);
  EXPECT_TRUE(block->_used);
  EXPECT_EQ(sprite->sprite, "items:block_used");
  EXPECT_NEAR(block->transform().position().y, 3.5f, 1e-5f) << "back in place after the bump";
  JumpUnder();
  EXPECT_EQ(level.coins, 1) << "a used block gives nothing more";
  EXPECT_TRUE(block->gameObject().activeSelf());
}

TEST_F(BlockTest, APowerUpRisesOnceAndCanBeTakenWhenOut) {
  block->currentItemGenerateType = Block::ITEM_GENERATE_TYPE::MUSHROOM;
  block->MushroomItem = "Mushroom";
  JumpUnder();
  ASSERT_EQ(PowerUps(), 1);
  EXPECT_EQ(sprite->sprite, "items:block_used");
  // It walks off the block to the right, into the player waiting there.
  world.Controller().Teleport({8, 0, 0});
  world.Steps(150);
  EXPECT_EQ(character->currentState, CharacterBehavior::STATE::MUSHROOM);
  world.Controller().Teleport({0, 0, 0});
  world.Settle();
  JumpUnder();
  EXPECT_EQ(PowerUps(), 1);
  EXPECT_TRUE(block->gameObject().activeSelf()) << "a block that held an item does not break";
}

TEST_F(BlockTest, AGrownPlayerBreaksAnEmptyBreakableBlock) {
  character->GetMushroom();
  world.Steps(60);  // the form change is over
  JumpUnder();
  EXPECT_TRUE(block->IsBroken());
  EXPECT_FALSE(block->gameObject().activeSelf());
}

TEST_F(BlockTest, ASmallPlayerOnlyBumpsIt) {
  JumpUnder();
  EXPECT_FALSE(block->IsBroken());
  EXPECT_TRUE(block->gameObject().activeSelf());
  EXPECT_FALSE(block->_used);
  EXPECT_NEAR(block->transform().position().y, 3.5f, 1e-5f);
}

TEST_F(BlockTest, AGrownPlayerOnlyBumpsABonusBlock) {
  block->currentBlockType = Block::BLOCK_TYPE::BONUS_BLOCK;
  character->GetMushroom();
  world.Steps(60);
  JumpUnder();
  EXPECT_TRUE(block->gameObject().activeSelf());
}

TEST_F(BlockTest, StandingBesideItIsNoHit) {
  block->currentItemGenerateType = Block::ITEM_GENERATE_TYPE::COIN;
  world.Controller().Teleport({2, 0, 0});
  world.Settle();
  JumpUnder();
  EXPECT_EQ(level.coins, 0);
  EXPECT_FALSE(block->_used);
}

}  // namespace
}  // namespace tr::kit::test
