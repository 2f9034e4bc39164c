#pragma once
// The sound board calls the character makes. The kit's sound board (AudioManager)
// implements this and registers itself on its engine; until one is registered the calls
// are silent. This is the one place where the character reaches for sound.
namespace tr {
class Engine;
}

namespace tr::kit {

class CharacterSounds {
 public:
  virtual ~CharacterSounds() = default;
  virtual void PlayCharacterGoDown() = 0;
  virtual void PlayBonusMusic() = 0;
  virtual void PlayMainMusic() = 0;
  virtual void PlayOutOfTime() = 0;
  // Mutes (or unmutes) the level music source.
  virtual void MuteLevelMusic(bool muted) = 0;

  // The sounds registered on the engine, or silent ones.
  static CharacterSounds& Of(Engine& engine);
  static void Register(Engine& engine, CharacterSounds* sounds);
  // Only clears the registration if `sounds` is still the engine's.
  static void Unregister(Engine& engine, CharacterSounds* sounds);
};

class SilentCharacterSounds : public CharacterSounds {
 public:
  void PlayCharacterGoDown() override {}
  void PlayBonusMusic() override {}
  void PlayMainMusic() override {}
  void PlayOutOfTime() override {}
  void MuteLevelMusic(bool) override {}
};

}  // namespace tr::kit
