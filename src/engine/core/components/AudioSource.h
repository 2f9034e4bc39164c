#pragma once
// Plays sound clips through the engine's AudioDevice. A looping source plays its clip as
// the music track; others play one-shots on any free channel.
#include <string>

#include "engine/core/Behaviour.h"

namespace tr {

class AudioSource : public Behaviour {
 public:
  std::string clip;  // path inside the asset folder ("sounds/jump.wav")
  float volume = 1;
  bool mute = false;
  bool loop = false;
  bool playOnAwake = false;

  static void DeclareFields(FieldList<AudioSource>& f);

  void Play();                                    // the clip: music if loop, else a one-shot
  void Stop();
  void PlayOneShot(const std::string& clipPath, float volumeScale = 1);  // ignored while muted
  void SetMute(bool m);
  bool isPlaying() const { return playing_; }  // a looping clip between Play and Stop

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool playing_ = false;
};

}  // namespace tr
