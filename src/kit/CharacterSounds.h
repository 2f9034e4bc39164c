#pragma once
// The sound board calls the character makes. The kit's sound board (AudioManager)
// implements this and registers itself; until one is registered the calls are silent.
// This is the one place where the character reaches for sound.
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

  static CharacterSounds& Current();
  static void Register(CharacterSounds* sounds);
  static void Unregister(CharacterSounds* sounds);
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
