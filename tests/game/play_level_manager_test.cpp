// The level manager in the Game scene: the death sequence, the respawn placement and
// checkpoints moving the respawn point back and forth.
#include "engine/core/Objects.h"
#include "engine/physics/BoxCollider2D.h"
#include "support/game/PlayWorld.h"

namespace tr::game::testing {
namespace {

class PlayLevelManager : public PlayWorld {};

TEST_F(PlayLevelManager, StartsWithOneHeartTheSavedCoinsAndTimeRunning) {
  engine_.prefs().SetInt("Coin", 12);
  engine_.time.SetTimeScale(0);  // as a paused scene before would leave it
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frame();
  EXPECT_EQ(GameManager::_heart, 1);
  EXPECT_EQ(GameManager::_gotCoin, 12);
  EXPECT_FALSE(GameManager::isGameOver);
  EXPECT_EQ(engine_.time.timeScale(), 1.f);
  EXPECT_EQ(engine_.time.targetFrameRate(), 60);
}

TEST_F(PlayLevelManager, DeathWithTheOnlyHeartHoldsTheCameraAndDoesNotRespawn) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Frames(10);
  LevelManager::Instance->KillPlayer();
  EXPECT_EQ(GameManager::_heart, 0);
  EXPECT_TRUE(Player().BehaviorState.IsDead);
  EXPECT_FALSE(Camera().FollowsPlayer());
  Frames(150);  // past the 2 s wait
  EXPECT_TRUE(Player().BehaviorState.IsDead);
  EXPECT_FALSE(Camera().FollowsPlayer()) << "no respawn";
}

// The loader marks the "trap" layer's colliders and the character dies in one. (They are
// on "Platforms" like the terrain, so the controller stands against them as against a
// wall: only a body already inside one, as here, meets its trigger.)
TEST_F(PlayLevelManager, APlayerInsideTheMapsTrapDies) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                Group("trap", "  <object id=\"2\" name=\"spikes\" x=\"96\" y=\"" + std::to_string(kFloorY - 64) +
                                  "\" width=\"32\" height=\"64\"/>\n")));
  for (int i = 0; i < 60 && !Player().BehaviorState.IsDead; ++i) Frame();
  EXPECT_TRUE(Player().BehaviorState.IsDead);
  EXPECT_EQ(GameManager::_heart, 0) << "through the level manager";
}

TEST_F(PlayLevelManager, RespawnStandsTheViewsLeftEdgeJustLeftOfTheCheckpoint) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Hold(Axis::Horizontal, 1);
  Frames(300);  // the camera has scrolled on
  Hold(Axis::Horizontal, 0);
  Player().GetFlower();
  GameManager::_heart = 2;  // a heart to spare: the sequence respawns
  const float height = CameraAt().y;
  LevelManager::Instance->currentCheckPoint = {14, -17, 0};
  LevelManager::Instance->KillPlayer();
  Frames(119);
  EXPECT_TRUE(Player().BehaviorState.IsDead);  // still inside the 2 s
  Frames(3);
  ASSERT_FALSE(Player().BehaviorState.IsDead);
  EXPECT_EQ(GameManager::_heart, 1);
  EXPECT_NEAR(CameraAt().x - ViewWidth() / 2, 14 - 2.4f, 0.01f);
  EXPECT_EQ(CameraAt().y, height);
  EXPECT_NEAR(PlayerAt().x, 14.f, 0.01f);
  EXPECT_EQ(Player().currentState, kit::CharacterBehavior::STATE::NORMAL);
  EXPECT_EQ(Player().Health, 100);
  EXPECT_TRUE(Camera().FollowsPlayer());
}

// The dead player falls in the physics steps; the respawn puts it and the view at their new
// places, drawn there in the very frame, not slid there from where they were.
TEST_F(PlayLevelManager, TheRespawnIsDrawnAtTheNewPlacesAtOnce) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY))));
  Hold(Axis::Horizontal, 1);
  Frames(300);
  GameManager::_heart = 2;
  LevelManager::Instance->currentCheckPoint = {14, -17, 0};
  LevelManager::Instance->KillPlayer();
  for (int i = 0; i < 200 && Player().BehaviorState.IsDead; ++i) Frame();
  ASSERT_FALSE(Player().BehaviorState.IsDead);
  EXPECT_NEAR(PlayerAt().x, 14.f, 0.01f);
  EXPECT_EQ(Player().transform().drawnPosition(), PlayerAt());
  EXPECT_EQ(Camera().transform().drawnPosition(), CameraAt());
}

TEST_F(PlayLevelManager, CheckpointsMoveTheRespawnPointBackAndForth) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) +
                Group("checkpoint", Point(15 * 32, kFloorY) + Point(18 * 32, kFloorY))));
  EXPECT_EQ(LevelManager::Instance->currentCheckPoint, (Vec3{3, -17, 0}));
  Hold(Axis::Horizontal, 1);
  while (PlayerAt().x < 16) Frame();
  EXPECT_EQ(LevelManager::Instance->currentCheckPoint, (Vec3{15, -17, 0}));
  while (PlayerAt().x < 19) Frame();
  EXPECT_EQ(LevelManager::Instance->currentCheckPoint, (Vec3{18, -17, 0}));
  // Back through the first one, still inside the view.
  Hold(Axis::Horizontal, -1);
  while (PlayerAt().x > 14 && frame_ < 2000) Frame();
  EXPECT_EQ(LevelManager::Instance->currentCheckPoint, (Vec3{15, -17, 0}));
}

TEST_F(PlayLevelManager, AnEnemyTouchingACheckpointLeavesTheRespawnPoint) {
  Load(FloorMap(Group("player", Point(3 * 32, kFloorY)) + Group("checkpoint", Point(40 * 32, kFloorY))));
  GameObject& enemy = engine_.scene().CreateObject("Enemy");
  enemy.SetLayer(12);
  enemy.transform().SetPosition({40, -16, 0});
  enemy.AddComponent<BoxCollider2D>();
  Frames(5);
  EXPECT_EQ(LevelManager::Instance->currentCheckPoint, (Vec3{3, -17, 0}));
}

}  // namespace
}  // namespace tr::game::testing
