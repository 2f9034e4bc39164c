/*
 * Builds scenes on the real assets and drives them frame by frame. The map choice and the stored
 * level number are set on the engine before the "Game" scene loads, so that its build finds them
 * in place. A scene that fails to build comes back as a failed assertion result with the reason.
 * The input variant counts its frames, because a script is played by frame number.
 */
#include "support/game/GameTest.h"

#include "engine/core/EngineSettings.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputScript.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameNames.h"
#include "game/level/LevelLoad.h"
#include "game/play/LevelManager.h"
#include "kit/CharacterBehavior.h"
#include "support/common/TestPaths.h"

namespace tr::game::testing {

namespace {
EngineSettings SourceAssetSettings() {
  EngineSettings s;
  s.assetFolder = tr::test::SourceAssets();
  return s;
}
}  // namespace

GameTest::GameTest() : engine_(SourceAssetSettings()) {
  RegisterGameComponents();
  RegisterGameNames(engine_);
}

GameTest::~GameTest() {
  // The destructor's body runs before any member is destroyed, so engine_ is still alive here and
  // recorder_ is let go before it goes away.
  LevelLoad::UseExternalMap(engine_, std::nullopt);
  LevelLoad::SetObserver(engine_, nullptr);
}

::testing::AssertionResult GameTest::LoadScene(const std::string& name) {
  std::string why;
  if (engine_.scenes().LoadSceneNow(name, &why)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the " << name << " scene did not build: " << why;
}

::testing::AssertionResult GameTest::LoadMapScene(const std::string& mapText, std::optional<int> level, bool record) {
  // Without a level the stored number stays as it was, so one set by an earlier load carries over.
  if (level) engine_.prefs().SetInt("CurrentLevel", *level);
  LevelLoad::UseExternalMap(
      engine_, LevelLoad::ExternalMap{mapText, tr::test::SourceAssets() / "Resources" / "Maps", "test.tmx", {}});
  // Passing null also drops a recorder that an earlier load in the same test had set.
  LevelLoad::SetObserver(engine_, record ? &recorder_ : nullptr);
  return LoadScene("Game");
}

::testing::AssertionResult GameTest::LoadShippedLevel(int n) {
  engine_.prefs().SetInt("CurrentLevel", n);
  // Takes back a map text left by an earlier LoadMapScene. The observer is not touched.
  LevelLoad::UseExternalMap(engine_, std::nullopt);
  return LoadScene("Game");
}

kit::CharacterBehavior& GameTest::Player() { return *LevelManager::Instance->_player.Get(); }

int GameTest::Pref(const std::string& key) { return engine_.prefs().GetInt(key, -1); }

void InputGameTest::Frame() {
  // The script's changes must be in place before BeginFrame latches the input for this frame.
  if (script_) script_->ApplyFrame(frame_, input_);
  input_.BeginFrame();
  runner_.Frame();
  ++frame_;
}

void InputGameTest::Frames(int n) {
  for (int i = 0; i < n; ++i) Frame();
}

void InputGameTest::Script(const std::string& text) {
  InputScriptParse p = InputScript::Parse(text);
  // A parse error leaves only this function: the earlier script, if there was one, stays set and
  // the calling test runs on.
  ASSERT_TRUE(p.Ok()) << p.Message("script");
  script_ = std::make_unique<ScriptedInput>(std::move(p.script));
}

}  // namespace tr::game::testing
