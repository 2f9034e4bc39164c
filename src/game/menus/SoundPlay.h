#pragma once
// A button's click sound, played once over whatever its source is playing; silent while
// the player has switched sound off ("Sound" = 1), like every other sound of the game.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr {
class AudioSource;
}

namespace tr::game {

class SoundPlay : public Behaviour {
 public:
  std::string soundplay;         // clip path inside the asset folder
  Ref<AudioSource> audioSource;  // unset: the one on this object
  bool sound = false;            // true from the start step on

  static void DeclareFields(FieldList<SoundPlay>& f);
  void Start() override;
  void PlaySound();
};

}  // namespace tr::game
