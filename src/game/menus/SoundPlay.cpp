#include "game/menus/SoundPlay.h"

#include "engine/core/Reflection.h"
#include "engine/core/components/AudioSource.h"

namespace tr::game {

void SoundPlay::DeclareFields(FieldList<SoundPlay>& f) {
  f.Add("soundplay", &SoundPlay::soundplay);
  f.Add("audioSource", &SoundPlay::audioSource);
  f.Add("sound", &SoundPlay::sound);
  f.Method("PlaySound", &SoundPlay::PlaySound);
}

void SoundPlay::Start() {
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  sound = true;
}

void SoundPlay::PlaySound() {
  if (!sound) return;
  if (AudioSource* source = audioSource.Get()) source->PlayOneShot(soundplay);
}

}  // namespace tr::game
