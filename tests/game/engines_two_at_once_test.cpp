// Two engines alive at once, each playing a shipped level in the real "Game" scene with
// frames interleaved: neither sees the other's state. Input fed to one moves only its own
// player; the level hooks, the level loader's values, the game's registries, the layer
// table and layer pairs, the ads provider and the stored progress are each engine's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/ads/ManualAdExecutor.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/LayerTable.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsSystem2D.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"
#include "game/play/CameraController.h"
#include "game/play/InputManager.h"
#include "game/play/LevelManager.h"
#include "kit/CharacterBehavior.h"
#include "kit/LevelHooks.h"
#include "support/common/TestPaths.h"

namespace tr::game::testing {
namespace {

// One engine playing shipped level `level`, with its own input and ads provider.
struct Game {
  explicit Game(int level)
      : engine(EngineSettings{tr::test::SourceAssets()}),
        ads(ads::SimulatedAdConfig{}, std::make_unique<ads::ManualAdExecutor>()) {
    RegisterGameComponents();
    RegisterGameNames(engine);
    engine.prefs().SetInt("CurrentLevel", level);
  }
  bool Load() { return engine.scenes().LoadSceneNow("Game"); }
  void Frame() {
    input.BeginFrame();
    runner.Frame();
  }
  kit::CharacterBehavior& Player() { return *LevelManager::Instance.Of(engine)->_player.Get(); }
  Vec3 PlayerAt() { return Player().transform().position(); }
  LevelLoad& Level() { return *GameManager::_levelLoad.Of(engine).Get(); }
  bool Ignores(int a, int b) { return engine.scene().System<PhysicsSystem2D>().world().GetIgnoreLayerCollision(a, b); }

  Engine engine;
  Runner runner{engine};
  VirtualInput input;
  Input::Use useInput{engine, input};
  ads::SimulatedAdProvider ads;
  ads::MobileAds::Use useAds{engine, ads};
};

TEST(TwoEngines, EachPlaysItsOwnLevelAndNeitherSeesTheOthersState) {
  LogCapture quiet;
  Game a(1);
  Game b(2);
  ASSERT_TRUE(a.Load());
  ASSERT_TRUE(b.Load());

  // Each level start filled its own engine's loader, registries and hooks.
  EXPECT_EQ(a.Level().levelIndex, 1);
  EXPECT_EQ(b.Level().levelIndex, 2);
  EXPECT_EQ(&a.Level().scene(), &a.engine.scene());
  EXPECT_EQ(&b.Level().scene(), &b.engine.scene());
  EXPECT_NE(a.Level().mapName, b.Level().mapName);
  EXPECT_EQ(b.Level().fallPosition, Vec3(135, -17, 0)) << "level 2 has the hidden bonus area";
  EXPECT_EQ(a.Level().fallPosition, Vec3()) << "level 1 has none";
  EXPECT_EQ(kit::LevelHooks::Of(a.engine).FallPosition(), Vec3()) << "a's hooks read a's level";
  EXPECT_EQ(kit::LevelHooks::Of(b.engine).FallPosition(), Vec3(135, -17, 0));
  for (Game* g : {&a, &b}) {
    EXPECT_EQ(&LevelManager::Instance.Of(g->engine)->scene(), &g->engine.scene());
    EXPECT_EQ(&CameraController::Instance.Of(g->engine)->scene(), &g->engine.scene());
    EXPECT_EQ(&InputManager::_player.Of(g->engine)->scene(), &g->engine.scene());
    EXPECT_EQ(&Input::Of(g->engine), &g->input);
    EXPECT_EQ(&ads::MobileAds::Of(g->engine), &g->ads);
  }
  EXPECT_GT(a.ads.loadsRequested(), 0) << "the HUD asked its own engine's provider";
  EXPECT_EQ(a.ads.loadsRequested(), b.ads.loadsRequested());

  // Interleaved frames: a's player runs right; b's jumps once, later.
  const Vec3 aStart = a.PlayerAt(), bStart = b.PlayerAt();
  a.input.SetAxis(InputSource::Script, Axis::Horizontal, 1);
  float aHighest = aStart.y, bHighest = bStart.y;
  for (int frame = 0; frame < 120; ++frame) {
    b.input.SetButton(InputSource::Script, Button::Jump, frame >= 60 && frame < 70);
    a.Frame();
    b.Frame();
    aHighest = std::max(aHighest, a.PlayerAt().y);
    bHighest = std::max(bHighest, b.PlayerAt().y);
  }
  EXPECT_GT(a.PlayerAt().x, aStart.x + 3) << "a's input moves a's player";
  EXPECT_NEAR(b.PlayerAt().x, bStart.x, 1e-3) << "and not b's";
  EXPECT_GT(bHighest, bStart.y + 1) << "b's jump lifts b's player";
  EXPECT_LT(aHighest, aStart.y + 0.1f) << "and not a's";
  EXPECT_EQ(a.engine.time.frameCount(), 120);
  EXPECT_EQ(b.engine.time.frameCount(), 120);

  // A hit and a death in a: its layer pairs, hearts and camera change, b's do not. (A call
  // into an engine's objects from outside its frames makes that engine current first.)
  {
    Engine::CurrentScope inA(a.engine);
    a.Player().TakeDamage(10, nullptr);
    EXPECT_TRUE(a.Ignores(9, 12));
    EXPECT_FALSE(b.Ignores(9, 12));
    a.Player().TakeDamage(1000, nullptr);  // through the level hooks to a's level manager
  }
  for (int frame = 0; frame < 30; ++frame) {
    a.Frame();
    b.Frame();
  }
  EXPECT_TRUE(a.Player().BehaviorState.IsDead);
  EXPECT_FALSE(b.Player().BehaviorState.IsDead);
  EXPECT_EQ(GameManager::_heart.Of(a.engine), 0);
  EXPECT_EQ(GameManager::_heart.Of(b.engine), 1);
  EXPECT_FALSE(CameraController::Instance.Of(a.engine)->FollowsPlayer());
  EXPECT_TRUE(CameraController::Instance.Of(b.engine)->FollowsPlayer());

  // The layer table and the stored progress are each engine's own too.
  LayerTable::Of(a.engine).SetName(20, "OnlyInA");
  EXPECT_EQ(LayerTable::Of(b.engine).NameToLayer("OnlyInA"), -1);
  EXPECT_EQ(LayerTable::Of(b.engine).NameToLayer(GameNames::kPlatformsLayer), 8);
  a.engine.prefs().SetInt("Coin", 77);
  EXPECT_EQ(b.engine.prefs().GetInt("Coin", -1), -1);
  EXPECT_EQ(a.engine.prefs().GetInt("CurrentLevel", -1), 1);
  EXPECT_EQ(b.engine.prefs().GetInt("CurrentLevel", -1), 2);
}

}  // namespace
}  // namespace tr::game::testing
