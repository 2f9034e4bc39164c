// The whole way a player takes: the home screen, level 1 from the level panel, the level
// played to the castle gate by the recorded run, the level-clear panel's next button, and
// level 2 starting with level 2 unlocked and level 1's stars saved.
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/level/LevelLoad.h"
#include "game/play/OpenGame.h"
#include "game/play/UIManager.h"
#include "game/progress/PrefKeys.h"
#include "support/game/GameTest.h"

namespace tr::game::testing {
namespace {

class FlowHomeToNextLevel : public InputGameTest {};

TEST_F(FlowHomeToNextLevel, TapLevelOnePlayToTheGateTapNext) {
  for (const char* needed : {"scenes/Home.json", "Resources/Level1.tmx", "Resources/Level2.tmx"})
    if (!std::filesystem::exists(SourceAssets() / needed)) GTEST_SKIP() << needed << " is not there yet";
  // Taps the shown button bound to `method` (on an object named `name`, when given), as a
  // player finds it: by what it does, wherever the screen's layout puts it.
  auto click = [&](const std::string& method, const std::string& name = "") {
    ui::Button* found = nullptr;
    for (ui::Button* b : engine_.scene().FindObjectsOfType<ui::Button>())
      if (b->method == method && (name.empty() || b->gameObject().name == name) && b->isActiveAndEnabled()) found = b;
    ASSERT_NE(found, nullptr) << "no button for " << method << " " << name;
    EXPECT_TRUE(found->Click()) << method;
    Frame();
    Frame();
  };

  ASSERT_TRUE(LoadScene("Home"));
  Frames(10);
  click("ShowLevelPanel");
  click("LoadLevel", "Level 1");
  ASSERT_EQ(engine_.scene().name(), "Game");
  EXPECT_EQ(GameManager::_levelLoad->levelIndex, 1);

  InputScriptParse run = InputScript::LoadFile(Fixture("scripts/level1_finish.txt").string());
  ASSERT_TRUE(run.Ok()) << run.Message("level1_finish.txt");
  ScriptedInput script(run.script);
  UIManager* hud = GameManager::UIManager_.Get();
  ASSERT_NE(hud, nullptr);
  for (long long f = 0; f < 60 * 60 && !(hud->levelClearPanel && hud->levelClearPanel->activeInHierarchy()); ++f) {
    script.ApplyFrame(f, input_);
    Frame();
  }
  ASSERT_TRUE(hud->levelClearPanel->activeInHierarchy()) << "the run never reached the gate";
  const int stars = engine_.prefs().GetInt(StarKey(1));
  EXPECT_GE(stars, 1);
  EXPECT_LE(stars, 3);

  click("NextLevel");
  EXPECT_EQ(engine_.scene().name(), "Game");
  EXPECT_EQ(GameManager::_levelLoad->levelIndex, 2);
  EXPECT_EQ(engine_.prefs().GetInt(PrefKeys::Level), 2);
  EXPECT_EQ(engine_.prefs().GetInt(PrefKeys::CurrentLevel), 2);
  EXPECT_EQ(engine_.prefs().GetInt(StarKey(1)), stars);
  EXPECT_EQ(engine_.time.timeScale(), 1);
  OpenGame* banner = GameManager::UIManager_->gameObject().GetComponentInChildren<OpenGame>(true);
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->levelText->text, "LEVEL 2 READY!!!");
}

}  // namespace
}  // namespace tr::game::testing
