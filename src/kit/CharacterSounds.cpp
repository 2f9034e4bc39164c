/*
 * Keeps one sound board pointer per engine and falls back to a silent board, so callers need no
 * null check.
 */
#include "kit/CharacterSounds.h"

#include "engine/core/EngineSlot.h"

namespace tr::kit {

namespace {
struct EngineSounds {
  CharacterSounds* registered = nullptr;
  SilentCharacterSounds silent;
};
const EngineSlot<EngineSounds> engineSounds;
}  // namespace

CharacterSounds& CharacterSounds::Of(Engine& engine) {
  EngineSounds& s = engineSounds.Of(engine);
  return s.registered ? *s.registered : s.silent;
}

// The pointer is not owned: a board has to unregister before it is destroyed, or Of would return a
// dangling reference.
void CharacterSounds::Register(Engine& engine, CharacterSounds* sounds) { engineSounds.Of(engine).registered = sounds; }

void CharacterSounds::Unregister(Engine& engine, CharacterSounds* sounds) {
  EngineSounds& s = engineSounds.Of(engine);
  if (s.registered == sounds) s.registered = nullptr;
}

}  // namespace tr::kit
