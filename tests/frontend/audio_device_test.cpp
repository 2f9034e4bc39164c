// The SDL sound device with the dummy driver (opens, plays nothing) and with a driver
// that cannot open (falls back to silence). Neither needs a sound card.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "app/frontend/SdlAudioDevice.h"
#include "support/common/TempFolder.h"

namespace tr::frontend {
namespace {

// A tenth of a second of 16-bit mono silence.
std::string WriteWav(const tr::test::TempFolder& dir) {
  const std::filesystem::path path = dir / "click.wav";
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const uint32_t samples = 2205;
  f.write("RIFF", 4); u32(36 + samples * 2); f.write("WAVE", 4);
  f.write("fmt ", 4); u32(16); u16(1); u16(1); u32(22050); u32(44100); u16(2); u16(16);
  f.write("data", 4); u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) u16(0);
  return path.string();
}

class AudioDeviceTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    const char* old = SDL_getenv("SDL_AUDIODRIVER");
    oldDriver_ = old ? old : "";
    SDL_setenv("SDL_AUDIODRIVER", GetParam(), 1);
  }
  void TearDown() override { SDL_setenv("SDL_AUDIODRIVER", oldDriver_.c_str(), 1); }
  std::string oldDriver_;
  tr::test::TempFolder files_{"audio"};
};

TEST_P(AudioDeviceTest, ClipsAndMutesBehaveTheSameWithOrWithoutSound) {
  SdlAudioDevice audio;
  EXPECT_EQ(audio.Silent(), std::string(GetParam()) != "dummy");
  EXPECT_EQ(audio.ChannelCount(), 8);

  ClipId clip = audio.LoadClip(WriteWav(files_));
  EXPECT_TRUE(clip);
  EXPECT_EQ(audio.LoadClip(WriteWav(files_)), clip);
  EXPECT_FALSE(audio.LoadClip("/nonexistent/jump.wav"));
  audio.PlayOnce(clip, kPlayerChannel, 0.5f);
  audio.PlayOnce(clip, -1);
  audio.PlayOnce(clip, 99);       // out of range: ignored
  audio.PlayOnce(ClipId{42}, 0);  // unknown: ignored
  audio.StopChannel(kPlayerChannel);

  // Sound off, then a level turns its music back on: the other channels stay muted.
  audio.SetAllMuted(true);
  EXPECT_TRUE(audio.AllMuted());
  audio.SetChannelMuted(kMusicChannel, false);
  EXPECT_FALSE(audio.AllMuted());
  EXPECT_FALSE(audio.ChannelMuted(kMusicChannel));
  for (int c : {kPlayerChannel, kEnemiesChannel, kObstaclesChannel, kUiChannel}) EXPECT_TRUE(audio.ChannelMuted(c));
  audio.SetAllMuted(false);
  for (int c = -1; c < audio.ChannelCount(); ++c) EXPECT_FALSE(audio.ChannelMuted(c));

  audio.PlayMusic("/nonexistent/theme.ogg");
  EXPECT_EQ(audio.CurrentMusic(), "");
  audio.PlayMusic(WriteWav(files_));
  EXPECT_EQ(audio.CurrentMusic(), WriteWav(files_));
  audio.StopMusic();
  EXPECT_EQ(audio.CurrentMusic(), "");
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest, ::testing::Values("dummy", "no-such-driver"));

}  // namespace
}  // namespace tr::frontend
