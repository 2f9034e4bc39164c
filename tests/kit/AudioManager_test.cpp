// The sound board: one instance across scene loads, the four channels' mute switches,
// and which clip each sound asks for on which channel.
#include "engine/core/EngineSettings.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "kit/AudioManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runner.h"
#include "engine/core/headless/SilentAudioDevice.h"
#include "kit/CharacterSounds.h"
#include "kit/KitComponents.h"
#include "support/common/TempFolder.h"

namespace tr::kit::test {
namespace {


// Checks the sound board by what it asks of a silent audio device, which records requests instead
// of playing them. The first fixture adds a board by hand to an engine, and its tests call the
// board and then read the recorded requests or the device's music state. A table drives one shared
// test for the clip and channel of each sound. The last fixture writes two scene files that each
// contain a board, to see which instance survives when scenes are switched.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

class SoundBoardTest : public ::testing::Test {
 protected:
  SoundBoardTest() {
    RegisterKitComponents();
    GameObject& go = engine.scene().CreateObject("Sound");
    auto& b = go.AddComponent<AudioManager>();
    // Switched off before any frame runs, so no start-up music mixes with the requests a test
    // looks for.
    b.playMusicOnStart = false;
    board = &b;
    // Drops whatever adding the board requested, so each test sees only the results of its own
    // calls.
    device().Clear();
  }
  SilentAudioDevice& device() { return static_cast<SilentAudioDevice&>(engine.headlessAudio()); }
  // The mute state the board last set on each channel.
  std::map<int, bool> Muted() {
    // Requests are read in order and later ones overwrite earlier ones, so the last state wins. A
    // channel that got no mute request is absent from the map, not false.
    std::map<int, bool> out;
    for (const AudioRequest& r : device().requests())
      if (r.kind == AudioRequest::MuteChannel) out[r.channel] = r.muted;
    return out;
  }

  Engine engine;
  // Declared after the engine it refers to, so it is destroyed first.
  Runner runner{engine};
  AudioManager* board = nullptr;
};

TEST_F(SoundBoardTest, IsTheInstanceAndTheCharactersSounds) {
  EXPECT_EQ(AudioManager::Instance.Get(), board);
  // The cast to the base gives the address of that part of the board, so equal pointers mean the
  // character code reaches this same object.
  EXPECT_EQ(&CharacterSounds::Of(engine), static_cast<CharacterSounds*>(board));
  EXPECT_TRUE(board->gameObject().isPersistent());
}

TEST_F(SoundBoardTest, OffAndOnSwitchAllFourChannels) {
  board->OffSound();
  // Comparing whole maps also fails on a missing or an extra channel; -1 is the music.
  EXPECT_EQ(Muted(), (std::map<int, bool>{{0, true}, {1, true}, {2, true}, {-1, true}}));
  for (auto c : {AudioManager::CHARACTER, AudioManager::ENEMY, AudioManager::OBSTACLE, AudioManager::MUSIC})
    EXPECT_TRUE(board->IsMuted(c));
  board->OnSound();
  EXPECT_EQ(Muted(), (std::map<int, bool>{{0, false}, {1, false}, {2, false}, {-1, false}}));
  EXPECT_FALSE(device().musicMuted());
}

TEST_F(SoundBoardTest, LevelMusicUnmutesAlone) {
  board->OffSound();
  // Adds one later request for -1, while 0, 1 and 2 keep the true left by OffSound.
  board->MuteLevelMusic(false);
  EXPECT_EQ(Muted(), (std::map<int, bool>{{0, true}, {1, true}, {2, true}, {-1, false}}));
  // A new track keeps the channel's state: switching tracks does not undo a mute.
  board->MuteLevelMusic(true);
  board->PlayBonusMusic();
  EXPECT_TRUE(device().musicMuted());
}

// One row of the table: the call to make, the end of the expected clip path and the expected
// channel. The lambdas capture nothing, which lets them convert to the plain function pointer.
struct PlayCase {
  const char* name;
  void (*play)(AudioManager&);
  const char* clip;
  int channel;
};

class SoundBoardPlayTest : public SoundBoardTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(SoundBoardPlayTest, AsksForTheClipOnItsChannel) {
  const PlayCase& c = GetParam();
  c.play(*board);
  // Ends on the last play request. Other kinds are skipped, since a sound may also send mute
  // requests, as PlayOutOfTime does for the music.
  const AudioRequest* played = nullptr;
  for (const AudioRequest& r : device().requests())
    if (r.kind == AudioRequest::PlayOnce || r.kind == AudioRequest::PlayMusic) played = &r;
  ASSERT_NE(played, nullptr);
  EXPECT_TRUE(EndsWith(played->path, c.clip)) << played->path;
  EXPECT_EQ(played->channel, c.channel);
}

// The closing lambda turns each row's name into a test name suffix, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sounds, SoundBoardPlayTest,
    ::testing::Values(PlayCase{"HitCoin", [](AudioManager& b) { b.PlayCharacterHitCoin(); }, "sounds/coin.wav", 0},
                      PlayCase{"HitMushRoom", [](AudioManager& b) { b.PlayHitMushRoom(); }, "sounds/power_up.wav", 0},
                      PlayCase{"GoDown", [](AudioManager& b) { b.PlayCharacterGoDown(); }, "sounds/go_down.wav", 0},
                      PlayCase{"Stomp", [](AudioManager& b) { b.PlayCharacterStomp(); }, "sounds/stomp.wav", 0},
                      PlayCase{"Shoot", [](AudioManager& b) { b.PlayCharacterShoot(); }, "sounds/shot.wav", 0},
                      PlayCase{"FinishLevel", [](AudioManager& b) { b.PlayFinishLevel(); }, "sounds/level_finished.wav", 0},
                      PlayCase{"OutOfTime", [](AudioManager& b) { b.PlayOutOfTime(); }, "sounds/out_of_time.wav", 0},
                      PlayCase{"Kill", [](AudioManager& b) { b.PlayCharacterKill(); }, "sounds/kill.wav", 1},
                      PlayCase{"EnemyShoot", [](AudioManager& b) { b.PlayEnemyShoot(); }, "sounds/enemy_shot.wav", 1},
                      PlayCase{"StrongJump", [](AudioManager& b) { b.PlayStrongJump(); }, "sounds/strong_jump.wav", 2},
                      PlayCase{"Bump", [](AudioManager& b) { b.PlayBlockBump(); }, "sounds/bump.wav", 2},
                      PlayCase{"Break", [](AudioManager& b) { b.PlayBlockBreak(); }, "sounds/break.wav", 2},
                      PlayCase{"MainMusic", [](AudioManager& b) { b.PlayMainMusic(); }, "sounds/music_main.ogg", -1},
                      PlayCase{"BonusMusic", [](AudioManager& b) { b.PlayBonusMusic(); }, "sounds/music_bonus.ogg", -1}),
    [](const ::testing::TestParamInfo<PlayCase>& i) { return std::string(i.param.name); });

// Only the music channel is muted: the out-of-time clip plays on the character channel, so muting
// all four would silence it as well. The track stays loaded in the device.
TEST_F(SoundBoardTest, OutOfTimeMutesTheLevelMusicFirst) {
  board->PlayMainMusic();
  board->PlayOutOfTime();
  EXPECT_TRUE(device().musicMuted());
  EXPECT_FALSE(board->IsMuted(AudioManager::CHARACTER)) << "the clip itself is heard";
  EXPECT_EQ(device().music().empty(), false) << "muted, not stopped";
}

// Unlike running out of time, finishing a level leaves the main track both unmuted and current.
TEST_F(SoundBoardTest, FinishLevelKeepsTheMusicPlaying) {
  board->PlayMainMusic();
  board->PlayFinishLevel();
  EXPECT_FALSE(device().musicMuted());
  EXPECT_TRUE(EndsWith(device().music(), "sounds/music_main.ogg"));
}

// --- Across scene loads ------------------------------------------------------------------

class SoundBoardScenesTest : public ::testing::Test {
 protected:
  // The engine is created in the body, not as a plain member, because the scene files and the
  // build list are written first.
  SoundBoardScenesTest() {
    RegisterKitComponents();
    // Both scenes get this same text, so every load brings a second board to compete with the
    // surviving one. The Level object shows whether the rest of the scene arrives.
    const std::string board = R"({"objects": [{"name": "Sound", "components": [{"type": "AudioManager"}]},
                                             {"name": "Level"}]})";
    root.Write("scenes/Home.json", board);
    root.Write("scenes/Game.json", board);
    root.Write("scenes/build.json", R"({"scenes": ["Home", "Game"]})");
    engine = std::make_unique<Engine>(EngineSettings{root.path(), 1, 0.02f});
    runner = std::make_unique<Runner>(*engine);
  }
  size_t Boards() { return engine->scene().FindObjectsOfType<AudioManager>().size(); }

  tr::test::TempFolder root{"soundboard"};  // outlives the engine reading it
  // The runner holds a reference to the engine, so it is declared after it and goes first.
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Runner> runner;
};

TEST_F(SoundBoardScenesTest, TheFirstBoardOutlivesLoadsAndLaterOnesGo) {
  ASSERT_TRUE(engine->scenes().LoadSceneNow("Home"));
  runner->Frame();
  AudioManager* first = AudioManager::Instance.Get();
  ASSERT_NE(first, nullptr);
  // Gives the first board a state that a newly built one would not have, so the check after the
  // switch can tell that it carried over.
  first->OffSound();

  // Only queues the switch, unlike LoadSceneNow above, so the new scene is not there until a frame
  // has run.
  ASSERT_TRUE(engine->scenes().LoadScene("Game"));
  runner->Frame();  // the switch happens at the end of this frame
  runner->Frame();  // the newcomer's destroy is done by the end of this one
  EXPECT_EQ(engine->scene().name(), "Game");
  EXPECT_EQ(Boards(), 1u);
  // Compares the pointer as well as the count, since one remaining board could also be the
  // newcomer.
  EXPECT_EQ(AudioManager::Instance.Get(), first);
  EXPECT_TRUE(first->IsMuted(AudioManager::MUSIC)) << "the mute state carries over";
  EXPECT_NE(engine->scene().Find("Level"), nullptr) << "the rest of the new scene is built";

  // Going back loads a scene file that has its own board again; the two frames cover the switch
  // and the newcomer's removal as before.
  ASSERT_TRUE(engine->scenes().LoadScene("Home"));
  runner->RunFrames(2);
  EXPECT_EQ(Boards(), 1u);
  EXPECT_EQ(AudioManager::Instance.Get(), first);
}

}  // namespace
}  // namespace tr::kit::test
