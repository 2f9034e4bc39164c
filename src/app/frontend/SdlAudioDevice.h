#pragma once
// tr::AudioDevice on SDL2_mixer. When no sound card can be opened (a headless machine,
// CI, a broken driver) the device goes silent instead of failing: it still hands out
// clip ids and keeps the mute state, so the game behaves the same with or without sound.
//
// Channels (the sound board's layout):
//   -1  music (the looping track; SetChannelMuted(-1, …) mutes it)
//    0  player   (the character's jumps, hits, power-ups)
//    1  enemies
//    2  obstacles (blocks, items, platforms)
//    3  UI (menu clicks)
//    4..7 a pool for PlayOnce(clip, -1)
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/platform/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace tr::frontend {

enum AudioChannel : int {
  kMusicChannel = -1,
  kPlayerChannel = 0,
  kEnemiesChannel = 1,
  kObstaclesChannel = 2,
  kUiChannel = 3,
};

class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kNamedChannels = 4;
  static constexpr int kChannels = 8;

  // Opens the default sound device; silent if that fails (the reason is logged once).
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  ClipId LoadClip(const std::string& path) override;
  void PlayOnce(ClipId clip, int channel, float volume = 1.0f) override;
  void StopChannel(int channel) override;
  void PlayMusic(const std::string& path, float volume = 1.0f) override;
  void StopMusic() override;
  void SetChannelMuted(int channel, bool muted) override;
  void SetAllMuted(bool muted) override;
  bool AllMuted() const override;
  int ChannelCount() const override { return kChannels; }

  bool Silent() const { return !open_; }
  bool ChannelMuted(int channel) const;
  const std::string& CurrentMusic() const { return musicPath_; }

 private:
  void ApplyVolume(int channel);

  bool open_ = false;
  bool audioSubsystem_ = false;
  std::unordered_map<std::string, int> clipIds_;
  std::vector<Mix_Chunk*> clips_;  // id - 1 -> chunk (null while silent)
  std::vector<bool> muted_ = std::vector<bool>(kChannels, false);
  std::vector<float> volume_ = std::vector<float>(kChannels, 1.0f);
  bool musicMuted_ = false;
  float musicVolume_ = 1.0f;
  std::string musicPath_;
  Mix_Music* music_ = nullptr;
};

}  // namespace tr::frontend
