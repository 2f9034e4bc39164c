// The stand-on blocks of a map ("stand_destroy_blocks") in the Game scene: they crack
// under whoever stands on them and fall away, on their clock from the first touch.
#include "engine/core/Scene.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/StandBlock.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class StandBlocks : public PlayWorld {
 protected:
  // A bridge of three stand-on blocks over a gap (x 10..13, top at y = -17), the player
  // landing on its middle from above.
  void LoadBridge() {
    const std::string floor = "  <object id=\"1\" x=\"0\" y=\"544\" width=\"320\" height=\"96\"/>\n"
                              "  <object id=\"2\" x=\"416\" y=\"544\" width=\"3200\" height=\"96\"/>\n";
    std::string map = FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                               Group("stand_destroy_blocks", Obj(320, kFloorY, {}, 3) + Obj(352, kFloorY, {}, 4) +
                                                                 Obj(384, kFloorY, {}, 5)));
    // The floor has a gap under the bridge.
    const std::string whole = "  <object id=\"1\" x=\"0\" y=\"544\" width=\"9600\" height=\"96\"/>\n";
    map.replace(map.find(whole), whole.size(), floor);
    Load(map);
    Frame();
    for (StandBlock* b : engine_.scene().FindObjectsOfType<StandBlock>()) blocks.push_back(b);
    ASSERT_EQ(blocks.size(), 3u);
    middle = blocks[1];
    ASSERT_NEAR(middle->transform().position().x, 11, 1e-5);
  }
  std::string Look(StandBlock* b) {
    return b->transform().Find("Art")->gameObject().GetComponent<SpriteRenderer>()->sprite;
  }
  // Frames until the player stands on the bridge (at most two seconds).
  int LandOnTheBridge() {
    Controller().Teleport({11.5f, -15, 0});
    for (int i = 1; i <= 120; ++i) {
      Frame();
      if (Controller().State().IsGrounded()) return i;
    }
    return -1;
  }

  std::vector<StandBlock*> blocks;
  StandBlock* middle = nullptr;
};

// Frame 0 is the look it starts with; _timeToBreak (0.35 s) after the touch the first
// crack, as long again the second, and as long again it is gone with its colliders: the
// player falls through the gap.
TEST_F(StandBlocks, ABlockCracksTwiceThenFallsAway) {
  LoadBridge();
  EXPECT_EQ(Look(middle), "items:standblock_0");
  ASSERT_GT(LandOnTheBridge(), 0);
  const double touched = engine_.time.timeAsDouble();
  const float t = middle->_timeToBreak;
  ASSERT_FLOAT_EQ(t, 0.35f);
  std::vector<std::pair<double, std::string>> changes;
  std::string shown = Look(middle);
  for (int i = 0; i < 90 && middle->gameObject().activeSelf(); ++i) {
    Frame();
    if (Look(middle) != shown) changes.push_back({engine_.time.timeAsDouble() - touched, shown = Look(middle)});
  }
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].second, "items:standblock_1");
  EXPECT_NEAR(changes[0].first, t, 1.5 / 60);
  EXPECT_EQ(changes[1].second, "items:standblock_2");
  EXPECT_NEAR(changes[1].first, 2 * t, 1.5 / 60);
  EXPECT_FALSE(middle->gameObject().activeSelf());
  EXPECT_NEAR(engine_.time.timeAsDouble() - touched, 3 * t, 1.5 / 60) << "gone 3 x _timeToBreak after the touch";
  EXPECT_TRUE(blocks[0]->gameObject().activeSelf()) << "an untouched neighbour stays";
  Frames(60);
  EXPECT_LT(PlayerAt().y, -18) << "the player falls through where it was";
}

// Leaving and touching again starts another break, but the first one decides when it goes.
TEST_F(StandBlocks, ASecondTouchDoesNotPutTheFallOff) {
  LoadBridge();
  ASSERT_GT(LandOnTheBridge(), 0);
  const double touched = engine_.time.timeAsDouble();
  Press(Button::Jump, true);  // up and down again onto the same block
  Frames(8);
  Press(Button::Jump, false);
  bool landedAgain = false;
  while (middle->gameObject().activeSelf() && engine_.time.timeAsDouble() - touched < 2) {
    const bool wasUp = !Controller().State().IsGrounded();
    Frame();
    landedAgain = landedAgain || (wasUp && Controller().State().IsGrounded());
  }
  EXPECT_TRUE(landedAgain) << "the player came down on it again while it cracked";
  EXPECT_NEAR(engine_.time.timeAsDouble() - touched, 3 * middle->_timeToBreak, 1.5 / 60);
}

// Only a body with a character controller breaks it: a plain trigger body resting in it
// does not.
TEST_F(StandBlocks, ABodyWithoutAControllerLeavesItWhole) {
  LoadBridge();
  GameObject& crate = engine_.scene().CreateObject("Crate");
  crate.transform().SetPosition({11.5f, -16.5f, 0});
  crate.AddComponent<BoxCollider2D>().size = {0.5f, 0.5f};
  Frames(120);
  EXPECT_TRUE(middle->gameObject().activeSelf());
  EXPECT_EQ(Look(middle), "items:standblock_0");
}

}  // namespace
}  // namespace tr::game::testing
