// The scene levels: their player bounds (the level's own rectangle, a fixed left edge),
// the death that loses the level, and the five shipped levels LV0 to LV4, each won at its
// door by its script and lost in its first pit.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/input/InputScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/platform/PreferenceStore.h"
#include "game/play/BasicGiveDamageToPlayer.h"
#include "game/play/BasicLevelManager.h"
#include "game/play/BasicPlayerBounds.h"
#include "game/play/CameraController.h"
#include "game/play/Collide.h"
#include "game/play/GameEnd.h"
#include "game/play/GameOverTimer.h"
#include "game/play/HealthBar.h"
#include "game/progress/PrefKeys.h"
#include "kit/BasicCharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "support/game/GameTest.h"

namespace tr::game::testing {
namespace {

using Rule = PlayerBounds::BoundsBehavior;

// A scene level without a scene file: the level manager with the rectangle x 0..20,
// y 0..10, its end object, a camera far to the right and a character standing in the air.
class SceneLevelBounds : public GameTest {
 protected:
  void Build(bool withLevel = true) {
    if (withLevel) {
      GameObject& end = engine_.scene().CreateObject("GameEnd");
      end.AddComponent<GameEnd>();
      end.AddComponent<GameOverTimer>();
      end.SetActive(false);
      end_ = &end;
      level_ = &engine_.scene().CreateObject("LevelManager").AddComponent<BasicLevelManager>();
      level_->LevelBounds = {{10, 5, 0}, {10, 5, 0}};
      level_->gameEnd = &end;
    }
    GameObject& cam = engine_.scene().CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().SetPosition({40, 5, -10});  // the left edge must not follow the view
    auto& c = cam.AddComponent<tr::Camera>();
    c.orthographicSize = 5.625f;
    c.aspect = 16.f / 9.f;
    GameObject& p = engine_.scene().CreateObject("Player");
    p.tag = "Player";
    p.AddComponent<BoxCollider2D>();
    character_ = &p.AddComponent<kit::BasicCharacterBehavior>();  // sets the small box, 0.7 x 0.9
    bounds_ = &p.AddComponent<BasicPlayerBounds>();
    if (level_) level_->_player = character_;
    runner_.Frame();
  }
  Vec3 At() { return character_->transform().position(); }
  void Put(Vec3 p) { character_->transform().SetPosition(p); }

  BasicLevelManager* level_ = nullptr;
  GameObject* end_ = nullptr;
  kit::BasicCharacterBehavior* character_ = nullptr;
  BasicPlayerBounds* bounds_ = nullptr;
};

TEST_F(SceneLevelBounds, EachEdgeHoldsOrKillsByItsRule) {
  struct Case {
    const char* what;
    Rule Above, Below, Left, Right;
    Vec3 from, to;
    bool killed;
  };
  const Rule N = Rule::Nothing, C = Rule::Constrain, K = Rule::Kill;
  const std::vector<Case> cases = {
      {"left edge is the level's, not the view's", N, N, C, N, {-3, 4, 0}, {0.35f, 4, 0}, false},
      {"right edge held", N, N, N, C, {25, 4, 0}, {19.65f, 4, 0}, false},
      {"top edge held", C, N, N, N, {5, 12, 0}, {5, 9.55f, 0}, false},
      {"bottom edge kills and holds", N, K, N, N, {5, -3, 0}, {5, 0.45f, 0}, true},
      {"right edge kills and holds", N, N, N, K, {25, 4, 0}, {19.65f, 4, 0}, true},
      {"no rule, no hold", N, N, N, N, {-3, -3, 0}, {-3, -3, 0}, false},
      {"a corner: both tests", C, N, C, N, {-3, 12, 0}, {0.35f, 9.55f, 0}, false},
      {"inside: untouched", C, C, C, C, {5, 4, 0}, {5, 4, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine_.scenes().LoadSceneNow("DemoEmpty");
    level_ = nullptr;
    Build();
    bounds_->Above = c.Above;
    bounds_->Below = c.Below;
    bounds_->Left = c.Left;
    bounds_->Right = c.Right;
    Put(c.from);
    runner_.Frame();
    EXPECT_NEAR(At().x, c.to.x, 1e-4f);
    EXPECT_NEAR(At().y, c.to.y, 1e-4f);
    EXPECT_EQ(level_->PlayerKilled(), c.killed);
    EXPECT_EQ(character_->BehaviorState.IsDead, c.killed);
    EXPECT_EQ(end_->activeSelf(), c.killed);
  }
}

// A dead character is left alone, and a second kill changes nothing.
TEST_F(SceneLevelBounds, ADeadCharacterIsNeverMovedAndDiesOnce) {
  Build();
  bounds_->Below = bounds_->Left = Rule::Kill;
  Put({-3, -3, 0});
  runner_.Frame();
  ASSERT_TRUE(character_->BehaviorState.IsDead);
  Put({-50, -50, 0});
  runner_.Frame();
  EXPECT_EQ(At(), (Vec3{-50, -50, 0}));
  level_->KillPlayer();
  EXPECT_TRUE(end_->activeSelf());
}

TEST_F(SceneLevelBounds, WithoutASceneLevelManagerTheBoundsNeverAct) {
  Build(false);
  bounds_->Left = bounds_->Below = Rule::Kill;
  Put({-500, -500, 0});
  runner_.RunFrames(2);
  EXPECT_EQ(At(), (Vec3{-500, -500, 0}));
  EXPECT_FALSE(character_->BehaviorState.IsDead);
}

// Health running out goes to the scene level's manager: the character dies, the end
// object counts down its two seconds and the game-over screen loads.
TEST_F(SceneLevelBounds, HealthRunningOutLosesTheLevel) {
  ASSERT_TRUE(LoadScene("LV0"));
  runner_.Frame();
  auto* level = BasicLevelManager::Instance.Get();
  ASSERT_NE(level, nullptr);
  kit::BasicCharacterBehavior* player = level->_player.Get();
  ASSERT_NE(player, nullptr);
  player->TakeDamage(60, nullptr);
  runner_.Frame();
  EXPECT_FALSE(level->PlayerKilled());
  player->TakeDamage(40, nullptr);
  EXPECT_TRUE(level->PlayerKilled());
  EXPECT_TRUE(player->BehaviorState.IsDead);
  EXPECT_FALSE(CameraController::Instance->FollowsPlayer());
  runner_.RunFrames(100);  // under the two seconds
  EXPECT_EQ(engine_.scene().name(), "LV0");
  runner_.RunFrames(60);
  EXPECT_EQ(engine_.scene().name(), "GameOver");
}

// --- The shipped scene levels ------------------------------------------------------------

class ShippedSceneLevel : public InputGameTest, public ::testing::WithParamInterface<int> {
 protected:
  std::string Name() const { return "LV" + std::to_string(GetParam()); }
  kit::BasicCharacterBehavior& Player() { return *BasicLevelManager::Instance->_player.Get(); }
  // Frames until the scene is another one, at most n.
  void PlayUntilTheSceneChanges(int n) {
    const std::string start = engine_.scene().name();
    for (int i = 0; i < n && engine_.scene().name() == start; ++i) Frame();
  }
};

class SceneLevelDoor : public ShippedSceneLevel {};

TEST_P(SceneLevelDoor, ItsScriptReachesTheDoorAndWins) {
  ASSERT_TRUE(LoadScene(Name()));
  ASSERT_NE(BasicLevelManager::Instance.Get(), nullptr);
  Script(tr::test::ReadText(Fixture("scripts/" + Name() + "_door.txt")));
  const std::string scene = engine_.scene().name();
  float x = 0;
  for (int i = 0; i < 3000 && engine_.scene().name() == scene; ++i) {
    if (BasicLevelManager::Instance) {
      ASSERT_FALSE(Player().BehaviorState.IsDead) << "died at x = " << Player().transform().position().x;
      x = Player().transform().position().x;
    }
    Frame();
  }
  EXPECT_EQ(engine_.scene().name(), "Win") << "stopped at x = " << x;
  EXPECT_EQ(engine_.prefs().GetInt(IsFinishedKey(GetParam()), 0), 1);
  EXPECT_FALSE(log_.Contains(LogLevel::Error, "")) << "the level logged an error";
}

// Dropped into the first pit, the player falls through the death zone ("Try Again") and
// out of the level: two seconds later the game-over screen.
class SceneLevelPit : public ShippedSceneLevel {};

TEST_P(SceneLevelPit, ItsFirstPitLosesIt) {
  ASSERT_TRUE(LoadScene(Name()));
  Frame();
  kit::BasicCharacterBehavior& player = Player();
  const LayerMask platforms = LayerMask::GetMask({"Platforms"});
  float pit = -1;
  for (float x = player.transform().position().x; x < 400 && pit < 0; x += 0.5f)
    if (!Physics2D::Raycast({x, 1.5f}, {0, -1}, 10, platforms)) pit = x;
  ASSERT_GT(pit, 0) << "no pit";
  player.GetComponent<kit::CharacterController2D>()->Teleport({pit, 1.5f, 0});
  auto* collide = player.GetComponent<Collide>();
  ASSERT_TRUE(collide && collide->GameoverPanel);
  GameObject* panel = &collide->GameoverPanel->gameObject();
  for (int i = 0; i < 120 && !player.BehaviorState.IsDead; ++i) Frame();
  ASSERT_TRUE(player.BehaviorState.IsDead);
  EXPECT_TRUE(panel->activeSelf());
  PlayUntilTheSceneChanges(180);
  EXPECT_EQ(engine_.scene().name(), "GameOver");
  EXPECT_EQ(engine_.prefs().GetInt(IsFinishedKey(GetParam()), 0), 0);
}

// The health shown at the top left: full at the start; the player put on the level's first
// enemy that does not kill at once is hurt, and the bar's fill shrinks to what is left; at
// no health the fill is gone.
class SceneLevelHealth : public ShippedSceneLevel {};

TEST_P(SceneLevelHealth, AContactShortensTheBar) {
  ASSERT_TRUE(LoadScene(Name()));
  Frame();
  kit::BasicCharacterBehavior& player = Player();
  GameObject* shown = engine_.scene().Find("Canvas/Health");
  ASSERT_NE(shown, nullptr);
  auto* bar = shown->GetComponent<HealthBar>();
  ASSERT_TRUE(bar && bar->fill && bar->character.Get() == &player);
  ui::RectTransform& fill = *bar->fill.Get();
  EXPECT_FLOAT_EQ(fill.anchorMax.x, 1.f);

  BasicGiveDamageToPlayer* enemy = nullptr;
  for (auto* d : engine_.scene().FindObjectsOfType<BasicGiveDamageToPlayer>())
    if (!enemy && d->DamageToGive < player.Health) enemy = d;
  ASSERT_NE(enemy, nullptr) << "no enemy";
  const int damage = enemy->DamageToGive, most = player.Parameters().MaxHealth;
  ASSERT_EQ(player.Health, most);
  for (int i = 0; i < 10 && player.Health == most; ++i) {
    player.GetComponent<kit::CharacterController2D>()->Teleport(enemy->transform().position());
    Frame();
  }
  ASSERT_EQ(player.Health, most - damage) << "the contact did not hurt once";
  Frame();
  EXPECT_FLOAT_EQ(fill.anchorMax.x, static_cast<float>(most - damage) / static_cast<float>(most));
  EXPECT_TRUE(fill.gameObject().activeSelf());

  player.TakeDamage(player.Health, nullptr);
  Frame();
  EXPECT_FALSE(fill.gameObject().activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, SceneLevelHealth, ::testing::Values(0, 1, 2, 3, 4));
INSTANTIATE_TEST_SUITE_P(Levels, SceneLevelDoor, ::testing::Values(0, 1, 2, 3, 4));
INSTANTIATE_TEST_SUITE_P(Levels, SceneLevelPit, ::testing::Values(0, 1, 2, 3, 4));

}  // namespace
}  // namespace tr::game::testing
