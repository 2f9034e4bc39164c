// The player bounds: the left edge follows the camera's view, the other edges are the
// view box taken at the start.
#include "engine/core/Scene.h"
#include "engine/core/components/Camera.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/play/PlayerBounds.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class PlayBounds : public PlayWorld {
 protected:
  // A camera 20 units wide and a player box 1 unit wide, without a map.
  void Build(Vec3 cameraAt, Vec3 playerAt) {
    GameObject& cam = engine_.scene().CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition(cameraAt);
    auto& c = cam.AddComponent<tr::Camera>();
    c.orthographicSize = 5.625f;
    c.aspect = 20.f / 11.25f;
    cam.AddComponent<CameraController>();
    GameObject& p = engine_.scene().CreateObject("Player");
    p.tag = "Player";
    p.transform().SetPosition(playerAt);
    p.AddComponent<BoxCollider2D>().size = {1, 1};
    player_ = &p;
    bounds_ = &p.AddComponent<PlayerBounds>();
  }
  GameObject* player_ = nullptr;
  PlayerBounds* bounds_ = nullptr;
};

TEST_F(PlayBounds, LeftEdgeFollowsTheCamerasView) {
  Build({0, 0, -10}, {5, 0, 0});
  bounds_->Left = PlayerBounds::BoundsBehavior::Constrain;
  Frame();
  Camera::Main()->transform().SetPosition({30, 0, -10});  // the camera scrolled on
  player_->transform().SetPosition({20.2f, 0, 0});
  Frame();
  EXPECT_NEAR(player_->transform().position().x, 20.5f, 1e-4f);
}

TEST_F(PlayBounds, RightEdgeIsTheViewBoxTakenAtTheStart) {
  Build({10, 0, -10}, {5, 0, 0});
  bounds_->Right = PlayerBounds::BoundsBehavior::Constrain;
  Frame();
  Camera::Main()->transform().SetPosition({50, 0, -10});
  player_->transform().SetPosition({25, 0, 0});
  Frame();
  EXPECT_NEAR(player_->transform().position().x, 19.5f, 1e-4f);
}

TEST_F(PlayBounds, NoCameraControllerMeansNoBounds) {
  GameObject& p = engine_.scene().CreateObject("Player");
  p.AddComponent<BoxCollider2D>();
  auto& b = p.AddComponent<PlayerBounds>();
  b.Left = b.Below = PlayerBounds::BoundsBehavior::Constrain;
  p.transform().SetPosition({-500, -500, 0});
  Frames(2);
  EXPECT_EQ(p.transform().position(), (Vec3{-500, -500, 0}));
}

TEST_F(PlayBounds, FallingBelowTheViewBoxKillsOnceAndHoldsTheBodyThatFrame) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)), 20));  // the floor ends at x = 20
  Frame();
  GameManager::_heart = 5;
  Hold(Axis::Horizontal, 1);
  const float bottom = Camera().CameraBounds.min().y;
  while (!Player().BehaviorState.IsDead && frame_ < 1000) Frame();
  ASSERT_TRUE(Player().BehaviorState.IsDead);
  EXPECT_EQ(GameManager::_heart, 4);
  EXPECT_NEAR(PlayerAt().y, bottom + 0.45f, 0.01f);  // held at the edge (the small box is 0.9 tall)
  Frames(110);  // inside the death sequence's 2 s
  EXPECT_EQ(GameManager::_heart, 4);  // the falling body is left alone: one death
  EXPECT_TRUE(Player().BehaviorState.IsDead);
}

}  // namespace
}  // namespace tr::game::testing
