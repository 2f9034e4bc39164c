/*
 * Plays a clip on request, provided the start step has run and the stored setting allows sound.
 */
#include "game/menus/SoundPlay.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/components/AudioSource.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void SoundPlay::DeclareFields(FieldList<SoundPlay>& f) {
  TR_FIELD(f, soundplay);
  TR_FIELD(f, audioSource);
  TR_FIELD(f, sound);
  TR_METHOD(f, PlaySound);
}

void SoundPlay::Start() {
  // A source set in the scene takes precedence over the object's own.
  if (!audioSource) audioSource = GetComponent<AudioSource>();
  sound = true;
}

void SoundPlay::PlaySound() {
  if (!sound) return;
  // Read at each press, so a changed setting counts from the next click.
  if (scene().engine().prefs().GetInt(PrefKeys::Sound, PrefDefaults::Sound) != 0) return;
  if (AudioSource* source = audioSource.Get()) source->PlayOneShot(soundplay);
}

}  // namespace tr::game
