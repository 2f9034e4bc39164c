// Blocks the player hits from below in the Game scene, placed by the spawner from the
// map: the look the player sees, the bump, what comes out (once), and how it moves out.
#include <cmath>

#include "engine/core/Objects.h"
#include "engine/core/Scene.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/Collider2D.h"
#include "kit/Block.h"
#include "kit/CharacterShoot.h"
#include "kit/Projectile.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

using kit::Block;
using kit::CharacterBehavior;

// The block's cell: x 3..4, y -15..-14, two units above the floor's surface, so a jump
// from under it meets its underside.
constexpr int kBlockX = 3 * 32, kBlockY = 15 * 32;
const Vec3 kBlockMiddle{3.5f, -14.5f, 0};

class PlayBlocks : public PlayWorld {
 protected:
  // The map with one block group holding one block, the player standing under it.
  void LoadBlock(const std::string& group, std::vector<std::pair<std::string, std::string>> props) {
    Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + Group(group, Obj(kBlockX, kBlockY, std::move(props)))));
    Frame();
    Controller().Teleport({3.5f, -17, 0});
    Frames(30);
    block = engine_.scene().FindObjectOfType<Block>();
    ASSERT_NE(block, nullptr);
  }
  // What the player sees of the block: the sprite on its child "Art".
  std::string Look() {
    Transform* art = block->transform().Find("Art");
    return art ? art->gameObject().GetComponent<SpriteRenderer>()->sprite : "(no Art)";
  }
  // Holds jump until the head has met the block (at most a second), then lets go and
  // lands again.
  void JumpUnder() {
    Press(Button::Jump, true);
    for (int i = 0; i < 60 && !Controller().State().IsCollidingAbove; ++i) Frame();
    Press(Button::Jump, false);
    Frames(90);
  }
  void Grow() {
    Player().GetMushroom();
    Frames(70);  // the second of grace after the change of form
  }
  GameObject* Live(const std::string& name) {
    GameObject* o = engine_.scene().Find(name);
    return o && o->activeInHierarchy() ? o : nullptr;
  }

  Block* block = nullptr;
};

TEST_F(PlayBlocks, ThePlayerSeesTheLookTheSpawnerSet) {
  struct Case {
    const char* group;
    std::vector<std::pair<std::string, std::string>> props;
    const char* look;
  };
  for (const Case& c : {Case{"destroyable_blocks", {{"1", "0"}}, "items:block_look0"},
                        Case{"destroyable_blocks", {{"1", "1"}}, "items:block_look1"},
                        Case{"destroyable_blocks", {{"1", "2"}, {"2", "coin"}}, "items:block_look2"},
                        Case{"bonus_blocks", {{"1", "coin"}}, "items:block_look0"}}) {
    LoadBlock(c.group, c.props);
    EXPECT_EQ(Look(), c.look) << c.group << " " << c.props[0].second;
  }
}

TEST_F(PlayBlocks, ABonusBlockPopsItsCoinOnceCountsItAndLooksUsed) {
  LoadBlock("bonus_blocks", {{"1", "coin"}});
  const int coins = GameManager::_gotCoin;
  Press(Button::Jump, true);
  for (int i = 0; i < 60 && !Live("BlockCoin"); ++i) Frame();
  GameObject* coin = Live("BlockCoin");
  ASSERT_NE(coin, nullptr) << "no coin came out";
  EXPECT_EQ(GameManager::_gotCoin, coins + 1);
  EXPECT_EQ(Look(), "items:block_used");
  // The coin pops out of the middle of the block, 2 units up and back in 0.25 s each way
  // (one frame more to turn), and goes.
  Ref<GameObject> popped = coin;
  const Vec3 start = coin->transform().position();
  EXPECT_NEAR(start.x, kBlockMiddle.x, 1e-4);
  EXPECT_NEAR(start.y, kBlockMiddle.y + 2.0f / 15, 1e-4) << "the first frame of 15 up";
  float top = start.y;
  int frames = 1;
  for (; popped && frames < 60; ++frames) {
    top = std::max(top, popped->transform().position().y);
    Frame();
  }
  Press(Button::Jump, false);
  EXPECT_NEAR(top, kBlockMiddle.y + 2, 1e-4);
  EXPECT_EQ(frames, 31) << "15 frames up, 15 down, one more at the bottom, then it is destroyed";
  EXPECT_NEAR(block->transform().position().y, -15, 1e-5) << "the bumped block is back in place";
  Frames(60);
  JumpUnder();
  EXPECT_EQ(GameManager::_gotCoin, coins + 1) << "a used block gives nothing more";
  EXPECT_EQ(Look(), "items:block_used");
}

// The mushroom rises out of the block over 0.5 s: 1/30 of the way in the first frame, on
// top in the 30th, touchable from the 31st; then it slides off to the right and drops to
// the floor, where the player who walks into it grows.
TEST_F(PlayBlocks, AMushroomRisesSlidesAndGrowsThePlayer) {
  LoadBlock("bonus_blocks", {{"1", "mush"}});
  Press(Button::Jump, true);
  for (int i = 0; i < 60 && !Live("Mushroom"); ++i) Frame();
  GameObject* mushroom = Live("Mushroom");
  ASSERT_NE(mushroom, nullptr);
  Press(Button::Jump, false);
  const Collider2D* touch = mushroom->GetComponent<Collider2D>();
  const float from = -15, to = -14;
  EXPECT_NEAR(mushroom->transform().position().y, from + (to - from) / 30, 1e-4);
  EXPECT_NEAR(mushroom->transform().position().x, kBlockMiddle.x, 1e-4);
  for (int frame = 2; frame <= 30; ++frame) {
    EXPECT_FALSE(touch->enabled()) << "untouchable while it rises, frame " << frame;
    Frame();
  }
  EXPECT_NEAR(mushroom->transform().position().y, to, 1e-4) << "on top in the 30th frame";
  EXPECT_FALSE(touch->enabled());
  Frame();
  EXPECT_TRUE(touch->enabled()) << "touchable in the 31st";
  const float onTop = mushroom->transform().position().x;
  Frames(60);
  EXPECT_GT(mushroom->transform().position().x, onTop + 2) << "it slides to the right";
  EXPECT_NEAR(mushroom->transform().position().y, -17, 0.05f) << "off the block and down on the floor";
  Hold(Axis::Horizontal, 1);
  for (int i = 0; i < 240 && Player().currentState == CharacterBehavior::STATE::NORMAL; ++i) Frame();
  EXPECT_EQ(Player().currentState, CharacterBehavior::STATE::MUSHROOM);
  EXPECT_FALSE(mushroom->activeSelf()) << "taken";
}

TEST_F(PlayBlocks, AFlowerRisesAndStaysAndItsFormThrowsFireballs) {
  LoadBlock("bonus_blocks", {{"1", "flower"}});
  JumpUnder();
  GameObject* flower = Live("Flower");
  ASSERT_NE(flower, nullptr) << "the flower block released a Flower";
  EXPECT_EQ(Look(), "items:block_used");
  EXPECT_NEAR(flower->transform().position().x, kBlockMiddle.x, 1e-4);
  EXPECT_NEAR(flower->transform().position().y, -14, 1e-4) << "it stays on top of the block";
  Controller().Teleport({3.5f, -14, 0});  // up on the block, into the flower
  Frames(10);
  ASSERT_EQ(Player().currentState, CharacterBehavior::STATE::FLOWER);
  EXPECT_FALSE(flower->activeSelf());
  Press(Button::Fire, true);
  Frame();
  Press(Button::Fire, false);
  const auto shots = engine_.scene().FindObjectsOfType<kit::Projectile>();
  ASSERT_EQ(shots.size(), 1u) << "one fireball for the press";
  EXPECT_EQ(shots[0]->gameObject().name, "PlayerProjectile");
}

TEST_F(PlayBlocks, AStarRisesAndBouncesAway) {
  LoadBlock("bonus_blocks", {{"1", "star"}});
  JumpUnder();
  GameObject* star = Live("Star");
  ASSERT_NE(star, nullptr);
  // Out of the block it goes right in hops: it leaves the floor again after each landing.
  const float startX = star->transform().position().x;
  int landings = 0;
  bool wasUp = true;
  float highest = -17;
  for (int i = 0; i < 180; ++i) {
    Frame();
    const float y = star->transform().position().y;
    const bool up = y > -16.95f;
    if (wasUp && !up) ++landings;
    if (landings > 0) highest = std::max(highest, y);
    wasUp = up;
  }
  EXPECT_GT(star->transform().position().x, startX + 8);
  EXPECT_GE(landings, 3) << "it keeps bouncing";
  EXPECT_GT(highest, -16) << "hops a good unit high";
}

TEST_F(PlayBlocks, AGrownPlayerBreaksABrickASmallOneOnlyBumpsIt) {
  for (const bool grown : {false, true}) {
    LoadBlock("destroyable_blocks", {{"1", "1"}});
    if (grown) Grow();
    Press(Button::Jump, true);
    bool burst = false;
    for (int i = 0; i < 40; ++i) {
      Frame();
      burst = burst || Live("BrickBreak");
    }
    Press(Button::Jump, false);
    Frames(60);
    EXPECT_EQ(block->gameObject().activeSelf(), !grown) << (grown ? "grown" : "small");
    EXPECT_EQ(burst, grown) << "the brick bursts where it was";
    EXPECT_EQ(Look(), "items:block_look1") << "an empty brick keeps its look";
  }
}

}  // namespace
}  // namespace tr::game::testing
