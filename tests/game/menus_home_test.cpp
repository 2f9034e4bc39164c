// The home screen: the sound switch, the outbound links, quitting, the click sound, and a
// scripted tap from the play button to level 1.
#include "engine/core/EngineSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/components/AudioSource.h"
#include "engine/core/headless/SilentAudioDevice.h"
#include "engine/ui/Text.h"
#include "engine/ui/UILayout.h"
#include "game/BackKey.h"
#include "game/menus/HomeManager.h"
#include "game/menus/MoreGame.h"
#include "game/menus/SoundPlay.h"
#include "kit/AudioManager.h"
#include "support/game/HomeScene.h"

namespace tr::game::testing {
namespace {

class HomeTest : public HomeScene {
 protected:
  HomeManager& Home() { return The<HomeManager>(); }
  std::string SoundText() { return Home().soundText->text; }
  // The null check comes first in the chain, so a missing board gives false and a failed
  // expectation instead of a crash.
  bool AllMuted() {
    kit::AudioManager* board = kit::AudioManager::Instance.Get();
    EXPECT_NE(board, nullptr);
    using C = kit::AudioManager;
    return board && board->IsMuted(C::CHARACTER) && board->IsMuted(C::ENEMY) && board->IsMuted(C::OBSTACLE) &&
           board->IsMuted(C::MUSIC);
  }
  bool NoneMuted() {
    kit::AudioManager* board = kit::AudioManager::Instance.Get();
    using C = kit::AudioManager;
    return board && !board->IsMuted(C::CHARACTER) && !board->IsMuted(C::ENEMY) && !board->IsMuted(C::OBSTACLE) &&
           !board->IsMuted(C::MUSIC);
  }
};

TEST_F(HomeTest, SoundSwitchNamesTheStateAndMutesEverything) {
  // The first frame runs the start steps, which set the label from the stored preference.
  Frame();
  EXPECT_EQ(SoundText(), "ON") << "fresh installation";
  EXPECT_TRUE(NoneMuted());
  Home().ToggleSound();
  EXPECT_EQ(SoundText(), "OFF");
  // The stored value is inverted: 1 means sound off and 0 means on.
  EXPECT_EQ(Pref("Sound"), 1);
  EXPECT_TRUE(AllMuted());
  Home().ToggleSound();
  EXPECT_EQ(SoundText(), "ON");
  EXPECT_EQ(Pref("Sound"), 0);
  EXPECT_TRUE(NoneMuted());
}

// Unmuting the music leaves the stored switch at off, so label and channels disagree until the
// scene is loaded again and its start applies the preference to all four channels.
TEST_F(HomeTest, ComingBackHomeWithSoundOffMutesTheMusicALevelUnmuted) {
  Frame();
  Home().ToggleSound();
  kit::AudioManager::Instance->MuteLevelMusic(false);  // what a level does at its start
  ASSERT_TRUE(engine_.scenes().LoadSceneNow("Home"));
  Frame();
  EXPECT_EQ(SoundText(), "OFF");
  EXPECT_TRUE(AllMuted());
}

TEST_F(HomeTest, QuitAsksThePlatform) {
  Frame();
  Home().QuitGame();
  EXPECT_EQ(System().quitRequests, 1);
}

// A scripted pointer through the real scene: play opens the panel, level 1 starts "Game".
TEST_F(HomeTest, TappingPlayThenLevelOneStartsTheFirstLevel) {
  Frame();
  EXPECT_EQ(Find("HomeCanvas/LevelPanel"), nullptr) << "closed until asked for";
  Tap(640, 406);  // the play button
  EXPECT_TRUE(engine_.scene().Find("HomeCanvas/LevelPanel") != nullptr) << "the level panel is open";
  Tap(376, 280);  // level 1, top left of the grid
  // One more frame after the tap's two, so that the requested scene change has been carried out
  // before the name is read.
  Frame();
  EXPECT_EQ(engine_.scene().name(), "Game");
  EXPECT_EQ(Pref("CurrentLevel"), 1);
  EXPECT_EQ(Pref("Level"), 1);
}

// Escape / the back key closes an open level panel; with none open it goes back to the
// menu, where the window may quit.
TEST_F(HomeTest, BackKeyClosesTheLevelPanelThenGoesBackToTheMenu) {
  Frame();
  Tap(640, 406);  // the play button
  ASSERT_NE(Find("HomeCanvas/LevelPanel"), nullptr);
  EXPECT_TRUE(HandleBackKey(engine_));
  Frame();
  EXPECT_EQ(Find("HomeCanvas/LevelPanel"), nullptr);
  EXPECT_EQ(engine_.scene().name(), "Home");
  EXPECT_TRUE(HandleBackKey(engine_));
  Frame();
  EXPECT_EQ(engine_.scene().name(), "MyHome");
  EXPECT_FALSE(HandleBackKey(engine_)) << "the menu lets the window quit";
}

// The open level panel shows one close button: the panel's own covers the home screen's
// (same place, same size), so the corner's X closes the panel and does not quit.
TEST_F(HomeTest, TheLevelPanelsCloseButtonCoversTheHomeScreensOwn) {
  Frame();
  Tap(640, 406);  // the play button
  ASSERT_NE(Find("HomeCanvas/LevelPanel"), nullptr);
  for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
    Rect close, quit;
    for (const ui::UIElement& e : ui::LayOutUI(engine_.scene(), w, h)) {
      if (e.object->Path() == "HomeCanvas/LevelPanel/Frame/Close") close = e.rect;
      if (e.object->Path() == "HomeCanvas/Quit") quit = e.rect;
    }
    EXPECT_GT(close.w, 0) << w;
    EXPECT_NEAR(close.x, quit.x, 0.01f) << w;
    EXPECT_NEAR(close.y, quit.y, 0.01f) << w;
    EXPECT_NEAR(close.w, quit.w, 0.01f) << w;
    EXPECT_NEAR(close.h, quit.h, 0.01f) << w;
  }
  Tap(1216, 64);  // the corner's X
  EXPECT_EQ(Find("HomeCanvas/LevelPanel"), nullptr) << "the panel closed";
  EXPECT_EQ(System().quitRequests, 0);
  EXPECT_EQ(engine_.scene().name(), "Home");
  Tap(1216, 64);  // with the panel closed, the home screen's own
  EXPECT_EQ(System().quitRequests, 1);
}

TEST_F(HomeTest, TappingALockedLevelStaysHome) {
  Frame();
  Tap(640, 406);
  Tap(508, 280);  // level 2, locked
  Frame();
  EXPECT_EQ(engine_.scene().name(), "Home");
  // -1 shows that the tap stored nothing at all, not merely that the scene stayed.
  EXPECT_EQ(Pref("CurrentLevel"), -1);
}

// Links come from the settings file; the platform opens only web addresses.
TEST(MoreGameLinks, OpenTheConfiguredAddresses) {
  TempFolder assets;
  assets.Write("config/services.json", R"j({"links": {"moreGames": "https://example.test/dev",
      "privacy": "javascript:alert(1)", "storePage": "https://example.test/store"}})j");
  LogCapture log;
  Engine engine(EngineSettings{assets.path()});
  MoreGame& more = engine.scene().CreateObject("Menu").AddComponent<MoreGame>();
  more.More();
  more.Privacy();
  more.Rate();
  auto& system = static_cast<RecordingSystemServices&>(engine.headlessSystem());
  // Three calls give two opened addresses in call order; the script address lands in the refused
  // list instead, and the call after it still works.
  EXPECT_EQ(system.openedURLs, (std::vector<std::string>{"https://example.test/dev", "https://example.test/store"}));
  EXPECT_EQ(system.refusedURLs, (std::vector<std::string>{"javascript:alert(1)"}));
}

TEST(MoreGameLinks, AMissingAddressOpensNothingAndSaysWhich) {
  TempFolder assets;
  assets.Write("config/services.json", R"({"links": {"moreGames": "https://example.test/dev"}})");
  LogCapture log;
  Engine engine(EngineSettings{assets.path()});
  MoreGame& more = engine.scene().CreateObject("Menu").AddComponent<MoreGame>();
  // The file has a links section without "privacy". The warning names the full key, so a
  // maintainer can see which setting to add.
  more.Privacy();
  EXPECT_TRUE(static_cast<RecordingSystemServices&>(engine.headlessSystem()).openedURLs.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "links.privacy"));
}

TEST(SoundPlayButton, PlaysItsClipOnTheSourceOfItsObject) {
  LogCapture log;
  Engine engine(EngineSettings{SourceAssets()});
  GameObject& go = engine.scene().CreateObject("Button");
  go.AddComponent<AudioSource>();
  SoundPlay& click = go.AddComponent<SoundPlay>();
  click.soundplay = "sounds/button.wav";
  // This call must leave no trace: of the three calls up to the count below, only the two after
  // the frame may play.
  click.PlaySound();  // before its start step: `sound` is still false
  Runner(engine).Frame();
  EXPECT_TRUE(click.sound);
  click.PlaySound();
  click.PlaySound();
  std::vector<std::string> played = static_cast<SilentAudioDevice&>(engine.headlessAudio()).PlayedClips();
  ASSERT_EQ(played.size(), 2u) << "each click plays once, over the one before";
  EXPECT_NE(played[0].find("button.wav"), std::string::npos);

  // The preference is read at the click. No frame runs between the change and the call, and the
  // flag set at the start step is still true, yet the count stays at 2.
  engine.prefs().SetInt("Sound", 1);
  click.PlaySound();
  EXPECT_EQ(static_cast<SilentAudioDevice&>(engine.headlessAudio()).PlayedClips().size(), 2u)
      << "no click while sound is switched off";
}

}  // namespace
}  // namespace tr::game::testing
