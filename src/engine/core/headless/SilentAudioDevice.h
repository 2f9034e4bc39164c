#pragma once
// An audio device without sound: it remembers every request so that tests can check
// which sounds a scene played.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

namespace tr {

struct AudioRequest {
  enum Kind { PlayOnce, StopChannel, PlayMusic, StopMusic, MuteChannel, MuteAll } kind;
  std::string path;  // clip or music path
  int channel = -1;
  float volume = 1;
  bool muted = false;
};

class SilentAudioDevice : public AudioDevice {
 public:
  ClipId LoadClip(const std::string& path) override;
  void PlayOnce(ClipId clip, int channel, float volume = 1.0f) override;
  void StopChannel(int channel) override;
  void PlayMusic(const std::string& path, float volume = 1.0f) override;
  void StopMusic() override;
  void SetChannelMuted(int channel, bool muted) override;
  void SetAllMuted(bool muted) override;
  bool AllMuted() const override { return allMuted_; }
  int ChannelCount() const override { return 16; }

  const std::vector<AudioRequest>& requests() const { return requests_; }
  // Clip paths played as one-shots, in order.
  std::vector<std::string> PlayedClips() const;
  const std::string& music() const { return music_; }  // empty when stopped
  bool musicMuted() const;
  void Clear() { requests_.clear(); }

 private:
  std::vector<AudioRequest> requests_;
  std::map<std::string, int> clipIds_;
  std::vector<std::string> clipPaths_{""};
  std::map<int, bool> channelMuted_;
  std::string music_;
  bool allMuted_ = false;
};

}  // namespace tr
