/*
 * Plays the run's sounds by sending named requests to the engine's audio device. Awake decides
 * which board lives: the first claims the shared instance and registers as the engine's character
 * sounds, and a later one switches itself off. Each sound method picks a channel and a clip for
 * PlayOn, which loads a clip on first use and then plays it by its id; music goes through
 * PlayMusicTrack by path. Mute changes pass through SetMuted, which writes both the board's own
 * map and the device, so the state can be put back when a track starts.
 */
#include "kit/AudioManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"

namespace tr::kit {

AudioManager::~AudioManager() {
  // Null on a duplicate, which never registered, and after OnDestroy, so the board is unregistered
  // at most once.
  if (registeredOn_) CharacterSounds::Unregister(*registeredOn_, this);
}

void AudioManager::DeclareFields(FieldList<AudioManager>& f) {
  TR_FIELD(f, coinClip);
  TR_FIELD(f, powerUpClip);
  TR_FIELD(f, goDownClip);
  TR_FIELD(f, killClip);
  TR_FIELD(f, stompClip);
  TR_FIELD(f, strongJumpClip);
  TR_FIELD(f, enemyShootClip);
  TR_FIELD(f, shootClip);
  TR_FIELD(f, finishLevelClip);
  TR_FIELD(f, outOfTimeClip);
  TR_FIELD(f, bumpClip);
  TR_FIELD(f, breakClip);
  TR_FIELD(f, mainMusic);
  TR_FIELD(f, bonusMusic);
  TR_FIELD(f, volume);
  TR_FIELD(f, musicVolume);
  TR_FIELD(f, playMusicOnStart);
  TR_METHOD(f, OffSound);
  TR_METHOD(f, OnSound);
  TR_METHOD(f, PlayMainMusic);
  TR_METHOD(f, PlayBonusMusic);
}

// --- One board for the whole run ---------------------------------------------------------

void AudioManager::Awake() {
  if (AudioManager* existing = Instance.Get(); existing && existing != this) {
    // A later scene brought its own board: the first one keeps the channels and their
    // mute state, this one goes before it plays anything.
    duplicate_ = true;
    // The flag set above also guards Start and both play paths, so a call that reaches this object
    // before it is gone makes no sound.
    SetEnabled(false);
    Destroy(gameObject());
    return;
  }
  Instance = this;
  Engine& engine = scene().engine();
  engine.scenes().DontDestroyOnLoad(gameObject());
  CharacterSounds::Register(engine, this);
  // Kept so that OnDestroy and the destructor can unregister without going through the scene.
  registeredOn_ = &engine;
}

void AudioManager::Start() {
  if (!duplicate_ && playMusicOnStart) PlayMainMusic();
}

void AudioManager::OnDestroy() {
  if (!registeredOn_) return;
  CharacterSounds::Unregister(*registeredOn_, this);
  registeredOn_ = nullptr;
}

// --- Channels ----------------------------------------------------------------------------

void AudioManager::PlayOn(CHANNEL channel, const std::string& clip) {
  if (duplicate_ || clip.empty()) return;
  Engine& engine = scene().engine();
  AudioDevice& device = engine.audio();
  // A changed device makes the cached ids meaningless, so the clips are loaded again as they are
  // asked for.
  if (&device != clipsDevice_) {  // ids belong to the device that loaded them
    clips_.clear();
    clipsDevice_ = &device;
  }
  auto it = clips_.find(clip);
  if (it == clips_.end()) {
    const auto path = engine.resources().Resolve(clip);
    // A path that doesn't resolve is stored as an empty id, so it is looked up once and then stays
    // silent until the device changes.
    it = clips_.emplace(clip, path ? device.LoadClip(path->string()) : ClipId{}).first;
  }
  if (it->second) device.PlayOnce(it->second, channel, volume);
}

void AudioManager::PlayMusicTrack(const std::string& track) {
  if (duplicate_ || track.empty()) return;
  Engine& engine = scene().engine();
  const auto path = engine.resources().Resolve(track);
  // An unknown track leaves the current music as it is.
  if (!path) return;
  engine.audio().PlayMusic(path->string(), musicVolume);
  // A new track keeps the music channel's mute state.
  engine.audio().SetChannelMuted(MUSIC, IsMuted(MUSIC));
}

void AudioManager::SetMuted(CHANNEL channel, bool muted) {
  muted_[channel] = muted;
  scene().engine().audio().SetChannelMuted(channel, muted);
}

bool AudioManager::IsMuted(CHANNEL channel) const {
  // A channel that was never muted or unmuted has no entry and counts as audible.
  auto it = muted_.find(channel);
  return it != muted_.end() && it->second;
}

void AudioManager::OffSound() {
  for (CHANNEL c : {CHARACTER, ENEMY, OBSTACLE, MUSIC}) SetMuted(c, true);
}

void AudioManager::OnSound() {
  // This includes the music, so it also ends the mute left by PlayOutOfTime.
  for (CHANNEL c : {CHARACTER, ENEMY, OBSTACLE, MUSIC}) SetMuted(c, false);
}

void AudioManager::MuteLevelMusic(bool muted) { SetMuted(MUSIC, muted); }

// --- The sounds --------------------------------------------------------------------------

void AudioManager::PlayCharacterHitCoin() { PlayOn(CHARACTER, coinClip); }
void AudioManager::PlayHitMushRoom() { PlayOn(CHARACTER, powerUpClip); }
void AudioManager::PlayCharacterGoDown() { PlayOn(CHARACTER, goDownClip); }
void AudioManager::PlayCharacterStomp() { PlayOn(CHARACTER, stompClip); }
void AudioManager::PlayCharacterShoot() { PlayOn(CHARACTER, shootClip); }
void AudioManager::PlayFinishLevel() { PlayOn(CHARACTER, finishLevelClip); }

void AudioManager::PlayOutOfTime() {
  // The mute outlasts the clip: even a new track stays silent until MuteLevelMusic(false) or
  // OnSound. The clip itself is heard because it uses the character's channel.
  MuteLevelMusic(true);
  PlayOn(CHARACTER, outOfTimeClip);
}

void AudioManager::PlayCharacterKill() { PlayOn(ENEMY, killClip); }
void AudioManager::PlayEnemyShoot() { PlayOn(ENEMY, enemyShootClip); }
void AudioManager::PlayStrongJump() { PlayOn(OBSTACLE, strongJumpClip); }
void AudioManager::PlayBlockBump() { PlayOn(OBSTACLE, bumpClip); }
void AudioManager::PlayBlockBreak() { PlayOn(OBSTACLE, breakClip); }
void AudioManager::PlayMainMusic() { PlayMusicTrack(mainMusic); }
void AudioManager::PlayBonusMusic() { PlayMusicTrack(bonusMusic); }

}  // namespace tr::kit
