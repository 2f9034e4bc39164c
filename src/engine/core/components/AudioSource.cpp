/*
 * Resolves asset paths and hands clips to the engine's AudioDevice, either as the music track or
 * as one-shots. playing_ records only that this source started the music, and Stop and SetMute
 * touch the music just while it is set. Enabling the object may start the clip, and disabling it
 * goes through Stop.
 */
#include "engine/core/components/AudioSource.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/platform/AudioDevice.h"

namespace tr {

void AudioSource::DeclareFields(FieldList<AudioSource>& f) {
  TR_FIELD(f, clip);
  TR_FIELD(f, volume);
  TR_FIELD(f, mute);
  TR_FIELD(f, loop);
  TR_FIELD(f, playOnAwake);
}

// An unresolved path becomes an empty string, on which the callers return without playing
// anything.
static std::string Resolved(const Engine& engine, const std::string& path) {
  auto p = engine.resources().Resolve(path);
  return p ? p->string() : std::string();
}

void AudioSource::Play() {
  if (clip.empty()) return;
  AudioDevice& audio = scene().engine().audio();
  const std::string path = Resolved(scene().engine(), clip);
  if (path.empty()) return;
  // A muted loop still starts, with its channel muted, so SetMute(false) can make it heard later.
  // A muted one-shot is dropped instead.
  if (loop) {
    audio.PlayMusic(path, volume);
    audio.SetChannelMuted(-1, mute);
    playing_ = true;
  } else if (!mute) {
    audio.PlayOnce(audio.LoadClip(path), -1, volume);
  }
}

void AudioSource::Stop() {
  // The playing_ check keeps a source that never started the music from stopping a track another
  // source began. One-shots already sounding are left to run out.
  if (loop && playing_) scene().engine().audio().StopMusic();
  playing_ = false;
}

void AudioSource::PlayOneShot(const std::string& clipPath, float volumeScale) {
  if (mute || clipPath.empty()) return;
  const std::string path = Resolved(scene().engine(), clipPath);
  if (path.empty()) return;
  AudioDevice& audio = scene().engine().audio();
  audio.PlayOnce(audio.LoadClip(path), -1, volume * volumeScale);
}

void AudioSource::SetMute(bool m) {
  mute = m;
  if (loop && playing_) scene().engine().audio().SetChannelMuted(-1, m);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace tr
