// The scene levels' whole way, played headless as a player would, tapping the buttons where
// the play report lists them: the start-up screen, the menu, the two story steps, the map
// of the five lands, the first land played to its door and won, the win screen's button,
// and the map again with "LEVEL" = 1 and the second land open.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/PlayReport.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/input/VirtualInput.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameNames.h"
#include "game/progress/LevelSelectionLogic.h"
#include "support/common/TestPaths.h"

namespace tr::game {
namespace {

using nlohmann::json;

EngineSettings ShippedAssets() {
  EngineSettings s;
  s.assetFolder = tr::test::SourceAssets();
  return s;
}

class FlowEndToEnd : public ::testing::Test {
 protected:
  FlowEndToEnd() {
    RegisterGameComponents();
    RegisterGameNames(engine_);
  }

  std::string Scene() { return engine_.scene().name(); }
  void Frame() {
    if (script_) script_->ApplyFrame(scriptFrame_++, input_);
    input_.BeginFrame();
    runner_.Frame();
  }
  // Frames until the scene is `name`, for at most `seconds` of game time.
  ::testing::AssertionResult WaitFor(const std::string& name, float seconds) {
    for (int i = 0; i < seconds * 60 && Scene() != name; ++i) Frame();
    if (Scene() == name) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "still on " << Scene() << " after " << seconds << " s, not on " << name;
  }
  void TapAt(Vec2 at) {
    input_.PointerPress(at);
    Frame();
    input_.PointerRelease(at);
    Frame();
  }
  // Taps the middle of the button the play report lists at `path`.
  ::testing::AssertionResult Tap(const std::string& path) {
    const json report = json::parse(app::PlayReportJson(engine_, 0, nullptr));
    for (const json& b : report["buttons"]) {
      if (b["path"] != path) continue;
      if (!b["interactable"].get<bool>()) return ::testing::AssertionFailure() << path << " does not answer";
      const json& r = b["rect"];
      TapAt({r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2});
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "the report lists no button " << path << " on " << Scene() << ": "
                                         << report["buttons"];
  }
  LevelSelectionLogic& Map() { return *engine_.scene().FindObjectOfType<LevelSelectionLogic>(); }

  LogCapture log_;
  Engine engine_{ShippedAssets()};
  Runner runner_{engine_};
  VirtualInput input_;
  Input::Use use_{engine_, input_};
  std::unique_ptr<ScriptedInput> script_;
  long long scriptFrame_ = 0;
};

TEST_F(FlowEndToEnd, FromStartUpThroughTheStoryToTheFirstLandWonAndTheSecondOpen) {
  ASSERT_TRUE(engine_.scenes().LoadSceneNow(engine_.scenes().SceneNameAt(0)));
  ASSERT_EQ(Scene(), "Startup");
  ASSERT_TRUE(WaitFor("MyHome", 4));

  ASSERT_TRUE(Tap("MenuCanvas/Story"));
  ASSERT_TRUE(WaitFor("Story1", 0.1f));
  ASSERT_TRUE(Tap("StoryCanvas/Next"));
  ASSERT_TRUE(WaitFor("Story2", 0.1f));
  ASSERT_TRUE(Tap("StoryCanvas/Next"));
  ASSERT_TRUE(WaitFor("SelectLevel", 0.1f));
  EXPECT_EQ(engine_.prefs().GetInt("Story"), 2);
  ASSERT_TRUE(Map().levelList[0].unlocked);
  ASSERT_FALSE(Map().levelList[1].unlocked);

  // The first land's medallion, where the camera shows it.
  const auto medallion = [&](int i) {
    const Camera* camera = Camera::Main();
    const Vec3 p = camera->WorldToScreenPoint(Map().levelList[static_cast<size_t>(i)].LevelObject->transform().position(),
                                              1280, 720);
    return Vec2{p.x, p.y};
  };
  TapAt(medallion(0));
  ASSERT_TRUE(WaitFor("LV0", 1));

  InputScriptParse parsed = InputScript::LoadFile(tr::test::Fixture("scripts/LV0_door.txt").string());
  ASSERT_TRUE(parsed.Ok()) << parsed.Message("LV0_door.txt");
  script_ = std::make_unique<ScriptedInput>(parsed.script);
  scriptFrame_ = 0;
  ASSERT_TRUE(WaitFor("Win", 120)) << "the run never reached the door";
  script_.reset();

  for (int i = 0; i < 120 && !Tap("EndCanvas/Buttons/Continue"); ++i) Frame();  // it shows after a moment
  ASSERT_TRUE(WaitFor("SelectLevel", 0.1f));
  EXPECT_EQ(engine_.prefs().GetInt("LEVEL"), 1);
  EXPECT_TRUE(Map().levelList[0].isFinished);
  EXPECT_TRUE(Map().levelList[1].unlocked) << "the second land is open";
  EXPECT_EQ(Map().levelList[1].LevelObject->sprite, "menus:level_open");
  EXPECT_FALSE(Map().levelList[2].unlocked);
}

}  // namespace
}  // namespace tr::game
