#include "kit/CharacterSounds.h"

namespace tr::kit {

namespace {
CharacterSounds* g_registered = nullptr;
}

CharacterSounds& CharacterSounds::Current() {
  static SilentCharacterSounds silent;
  return g_registered ? *g_registered : silent;
}

void CharacterSounds::Register(CharacterSounds* sounds) { g_registered = sounds; }

void CharacterSounds::Unregister(CharacterSounds* sounds) {
  if (g_registered == sounds) g_registered = nullptr;
}

}  // namespace tr::kit
