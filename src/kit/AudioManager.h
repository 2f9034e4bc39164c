#pragma once
// The sound board: one instance for the whole run of an engine. It survives scene loads,
// and a second one (brought by a later scene) destroys itself at once, so there is always
// exactly one set of channels and one mute state.
//
// Four channels: the character's, the enemies', the obstacles' and the level music (the
// device's music channel). OffSound / OnSound mute or unmute all four; the level music can
// be unmuted alone (a level plays its music even when the menu switched sound off).
// Muting silences a channel; asking for a clip on a muted channel is still passed on, so
// the device decides (it plays it silently).
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/EngineLocal.h"
#include "engine/platform/AudioDevice.h"
#include "kit/CharacterSounds.h"

namespace tr::kit {

class AudioManager : public Behaviour, public CharacterSounds {
 public:
  // The device channels of the four sources.
  enum CHANNEL { CHARACTER = 0, ENEMY = 1, OBSTACLE = 2, MUSIC = -1 };

  // The one live sound board of the running engine (null when none is around).
  static inline EngineLocal<Ref<AudioManager>> Instance;

  // Clips, as paths inside the asset folder.
  std::string coinClip = "sounds/coin.wav";
  std::string powerUpClip = "sounds/power_up.wav";
  std::string goDownClip = "sounds/go_down.wav";
  std::string killClip = "sounds/kill.wav";
  std::string stompClip = "sounds/stomp.wav";
  std::string strongJumpClip = "sounds/strong_jump.wav";
  std::string enemyShootClip = "sounds/enemy_shot.wav";
  std::string shootClip = "sounds/shot.wav";
  std::string finishLevelClip = "sounds/level_finished.wav";
  std::string outOfTimeClip = "sounds/out_of_time.wav";
  std::string bumpClip = "sounds/bump.wav";
  std::string breakClip = "sounds/break.wav";
  std::string mainMusic = "sounds/music_main.ogg";
  std::string bonusMusic = "sounds/music_bonus.ogg";
  float volume = 1;
  float musicVolume = 0.6f;
  bool playMusicOnStart = true;  // the main music starts with the first scene

  // Also unregisters: an engine shutting down deletes objects without their OnDestroy.
  ~AudioManager() override;

  static void DeclareFields(FieldList<AudioManager>& f);

  // Character channel.
  void PlayCharacterHitCoin();
  void PlayHitMushRoom();  // any power-up taken
  void PlayCharacterGoDown() override;
  void PlayCharacterStomp();
  void PlayCharacterShoot();
  void PlayFinishLevel();  // the level music keeps playing
  // Mutes the level music and plays the out-of-time clip.
  void PlayOutOfTime() override;
  // Enemy channel.
  void PlayCharacterKill();
  void PlayEnemyShoot();
  // Obstacle channel.
  void PlayStrongJump();
  void PlayBlockBump();
  void PlayBlockBreak();
  // Music channel.
  void PlayMainMusic() override;
  void PlayBonusMusic() override;

  void OffSound();
  void OnSound();
  void MuteLevelMusic(bool muted) override;
  bool IsMuted(CHANNEL channel) const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PlayOn(CHANNEL channel, const std::string& clip);
  void PlayMusicTrack(const std::string& track);
  void SetMuted(CHANNEL channel, bool muted);

  bool duplicate_ = false;
  Engine* registeredOn_ = nullptr;  // the engine this board is the character's sounds of
  std::map<int, bool> muted_;
  std::map<std::string, ClipId> clips_;  // loaded clips by path
  AudioDevice* clipsDevice_ = nullptr;   // the device the clip ids belong to
};

}  // namespace tr::kit
