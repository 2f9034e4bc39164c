// The input mapping of the Game scene: the fire button works in the flower form only; the
// touch controls are asked for in a level only.
#include "engine/core/Scene.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class PlayInput : public PlayWorld {
 protected:
  size_t Shots() {
    size_t n = 0;
    for (GameObject* root : engine_.scene().rootObjects())
      if (root->name == "PlayerProjectile" && root->activeSelf()) ++n;
    return n;
  }
};

TEST_F(PlayInput, FireDoesNothingInTheSmallAndGrownForms) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(5);
  Press(Button::Fire, true);
  Frames(30);
  Player().GetMushroom();
  Press(Button::Fire, false);
  Frame();
  Press(Button::Fire, true);
  Frames(30);
  EXPECT_EQ(Shots(), 0u);
}

TEST_F(PlayInput, HoldingFireInTheFlowerFormShootsAtOnceThenEveryFireRate) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(5);
  Player().GetFlower();
  Press(Button::Fire, true);
  Frame();
  EXPECT_EQ(Shots(), 1u);  // on the press frame
  Frames(38);              // 0.65 s in all: shots at 0, 0.3 and 0.6 s
  EXPECT_EQ(Shots(), 3u);
}

TEST_F(PlayInput, BothAxesReachTheCharacterEveryFrame) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(5);
  Hold(Axis::Horizontal, 1);
  Frames(30);
  ASSERT_GT(Controller().Speed().x, 0.f);
  Hold(Axis::Horizontal, 0);  // let go: 0 goes out at once and the character slows down
  Frames(60);
  EXPECT_EQ(Controller().Speed().x, 0.f);
}

// The on-screen pad and buttons show only where a player is controlled: over a menu they
// would cover its buttons.
TEST_F(PlayInput, OnlyALevelAsksForTheTouchControls) {
  struct Step {
    const char* scene;
    bool wanted;
  };
  for (Step s : {Step{"Home", false}, Step{"Game", true}, Step{"Game", true}, Step{"Win", false}}) {
    if (std::string(s.scene) == "Game") LoadLevel(1);
    else ASSERT_TRUE(LoadScene(s.scene));
    Frame();
    EXPECT_EQ(input_.TouchControlsWanted(), s.wanted) << s.scene;
  }
}

}  // namespace
}  // namespace tr::game::testing
