#pragma once
// What the engine needs of a sound back end. The headless device is silent and
// remembers what was asked of it, so tests can see which sounds a scene played.
#include <string>

namespace tr {

struct ClipId {
  int id = 0;  // 0 is "no clip"
  explicit constexpr operator bool() const { return id != 0; }
  constexpr bool operator==(const ClipId&) const = default;
};

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Loads a WAV or OGG file (path resolved inside the asset folder); zero clip on failure.
  virtual ClipId LoadClip(const std::string& path) = 0;
  // Plays a clip once on a channel (0..ChannelCount()-1); -1 picks any free channel.
  virtual void PlayOnce(ClipId clip, int channel, float volume = 1.0f) = 0;
  virtual void StopChannel(int channel) = 0;
  // One music track loops at a time.
  virtual void PlayMusic(const std::string& path, float volume = 1.0f) = 0;
  virtual void StopMusic() = 0;
  virtual void SetChannelMuted(int channel, bool muted) = 0;  // channel -1 is the music
  virtual void SetAllMuted(bool muted) = 0;
  virtual bool AllMuted() const = 0;
  virtual int ChannelCount() const = 0;
};

}  // namespace tr
