/*
 * Plays clips and music through SDL_mixer, or keeps the same bookkeeping without sound when the
 * device did not open. LoadClip hands out ids that index clips_, and PlayOnce turns an id into a
 * sounding channel. Volumes and mute flags are kept here, so a change to either can recompute the
 * level the mixer gets. open_ guards playback, while audioSubsystem_ separately records what the
 * destructor has to shut down.
 */
#include "app/frontend/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <spdlog/fmt/fmt.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"

namespace tr::frontend {

namespace {
// Volumes outside 0..1 are clamped: 0.5 gives 64 of the mixer's 128, and 1.7 gives 128.
int MixVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Info(fmt::format("no sound device ({}); sound is silent", SDL_GetError()));
    return;
  }
  // Set before the mixer opens: if Mix_OpenAudio fails, open_ stays false but the destructor still
  // has to quit the subsystem.
  audioSubsystem_ = true;
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Info(fmt::format("cannot open the sound device ({}); sound is silent", Mix_GetError()));
    return;
  }
  open_ = true;
  Mix_AllocateChannels(kChannels);
  // The named channels are only played on by name; "any free channel" picks from the pool.
  Mix_ReserveChannels(kNamedChannels);
}

// Playback halts before the music and chunks are freed, and they are freed before the mixer
// closes.
SdlAudioDevice::~SdlAudioDevice() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  if (music_) Mix_FreeMusic(music_);
  for (Mix_Chunk* c : clips_) {
    if (c) Mix_FreeChunk(c);
  }
  if (open_) Mix_CloseAudio();
  if (audioSubsystem_) {
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

// An id is the clip's position plus one: the first clip gets id 1 and sits at clips_[0]. A path
// that failed is not remembered, so asking again tries and logs again.
ClipId SdlAudioDevice::LoadClip(const std::string& path) {
  if (auto it = clipIds_.find(path); it != clipIds_.end()) return ClipId{it->second};
  Mix_Chunk* chunk = nullptr;
  if (open_) {
    chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
      Log::Error(fmt::format("cannot load sound '{}': {}", path, Mix_GetError()));
      return {};
    }
  } else {
    // Silent: the clip is still checked to exist, so a wrong path shows up on any machine.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      Log::Error(fmt::format("cannot load sound '{}': no such file", path));
      return {};
    }
  }
  clips_.push_back(chunk);
  int id = static_cast<int>(clips_.size());
  clipIds_[path] = id;
  return ClipId{id};
}

void SdlAudioDevice::ApplyVolume(int channel) {
  if (!open_) return;
  // Muting changes only the level sent to the mixer; volume_ keeps the wanted one for the unmute.
  // Callers must pass a channel from 0 to kChannels - 1, as it indexes both vectors.
  Mix_Volume(channel, muted_[channel] ? 0 : MixVolume(volume_[channel]));
}

void SdlAudioDevice::PlayOnce(ClipId clip, int channel, float volume) {
  if (!clip || clip.id > static_cast<int>(clips_.size())) return;
  if (channel < -1 || channel >= kChannels) return;
  if (!open_) return;
  Mix_Chunk* chunk = clips_[clip.id - 1];
  if (!chunk) return;
  // For -1 the mixer picks a free channel from 4 to 7 and returns it, so the volume can only be
  // set once the sound has its channel.
  int playing = Mix_PlayChannel(channel, chunk, 0);
  if (playing < 0) return;  // every pool channel busy: the sound is dropped
  volume_[playing] = volume;
  ApplyVolume(playing);
}

void SdlAudioDevice::StopChannel(int channel) {
  if (!open_) return;
  if (channel == kMusicChannel) {
    StopMusic();
  } else if (channel >= 0 && channel < kChannels) {
    Mix_HaltChannel(channel);
  }
}

void SdlAudioDevice::PlayMusic(const std::string& path, float volume) {
  musicVolume_ = volume;
  // While silent, a matching path alone counts as playing; with a device, a track that has stopped
  // is loaded and started again.
  if (path == musicPath_ && (!open_ || Mix_PlayingMusic())) {
    // The same track keeps playing across a scene change instead of starting over.
    if (open_) Mix_VolumeMusic(musicMuted_ ? 0 : MixVolume(musicVolume_));
    return;
  }
  if (!open_) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
      Log::Error(fmt::format("cannot load music '{}': no such file", path));
      return;
    }
    musicPath_ = path;
    return;
  }
  // The new track is loaded before the old one is halted, so a file that cannot be loaded leaves
  // the current music playing.
  Mix_Music* m = Mix_LoadMUS(path.c_str());
  if (!m) {
    Log::Error(fmt::format("cannot load music '{}': {}", path, Mix_GetError()));
    return;
  }
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = m;
  musicPath_ = path;
  Mix_VolumeMusic(musicMuted_ ? 0 : MixVolume(musicVolume_));
  if (Mix_PlayMusic(music_, -1) != 0) Log::Error(fmt::format("cannot play music '{}': {}", path, Mix_GetError()));
}

void SdlAudioDevice::StopMusic() {
  if (open_) Mix_HaltMusic();
  // Without its path, the same track starts over on the next PlayMusic. music_ stays loaded until
  // another track replaces it or the destructor frees it.
  musicPath_.clear();
}

void SdlAudioDevice::SetChannelMuted(int channel, bool muted) {
  if (channel == kMusicChannel) {
    musicMuted_ = muted;
    if (open_) Mix_VolumeMusic(muted ? 0 : MixVolume(musicVolume_));
  } else if (channel >= 0 && channel < kChannels) {
    // The flag is kept even while silent, and it also applies to sounds started on this channel
    // later.
    muted_[channel] = muted;
    ApplyVolume(channel);
  }
}

void SdlAudioDevice::SetAllMuted(bool muted) {
  // Every channel takes the state one by one, so a later unmute of one channel (the level
  // music) leaves the others muted.
  SetChannelMuted(kMusicChannel, muted);
  for (int c = 0; c < kChannels; ++c) SetChannelMuted(c, muted);
}

bool SdlAudioDevice::AllMuted() const {
  return musicMuted_ && std::all_of(muted_.begin(), muted_.end(), [](bool m) { return m; });
}

bool SdlAudioDevice::ChannelMuted(int channel) const {
  if (channel == kMusicChannel) return musicMuted_;
  return channel >= 0 && channel < kChannels && muted_[channel];
}

}  // namespace tr::frontend
