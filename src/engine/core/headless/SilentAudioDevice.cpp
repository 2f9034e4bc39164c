/*
 * Turns playback calls into a list of requests while keeping the current music path and mute flags
 * as separate state. LoadClip must come before PlayOnce, which maps the id back to its path.
 */
#include "engine/core/headless/SilentAudioDevice.h"

namespace tr {

ClipId SilentAudioDevice::LoadClip(const std::string& path) {
  if (path.empty()) return {};
  // Slot 0 of clipPaths_ holds an empty path, so the first clip gets id 1; loading a path again
  // finds its old id.
  auto [it, added] = clipIds_.emplace(path, static_cast<int>(clipPaths_.size()));
  if (added) clipPaths_.push_back(path);
  return ClipId{it->second};
}

void SilentAudioDevice::PlayOnce(ClipId clip, int channel, float volume) {
  // An id out of range is still recorded, with an empty path.
  const std::string path = clip.id > 0 && clip.id < static_cast<int>(clipPaths_.size()) ? clipPaths_[clip.id] : "";
  requests_.push_back({AudioRequest::PlayOnce, path, channel, volume});
}

void SilentAudioDevice::StopChannel(int channel) { requests_.push_back({AudioRequest::StopChannel, "", channel}); }

void SilentAudioDevice::PlayMusic(const std::string& path, float volume) {
  music_ = path;
  requests_.push_back({AudioRequest::PlayMusic, path, -1, volume});
}

void SilentAudioDevice::StopMusic() {
  music_.clear();
  requests_.push_back({AudioRequest::StopMusic, "", -1});
}

void SilentAudioDevice::SetChannelMuted(int channel, bool muted) {
  channelMuted_[channel] = muted;
  requests_.push_back({AudioRequest::MuteChannel, "", channel, 1, muted});
}

void SilentAudioDevice::SetAllMuted(bool muted) {
  allMuted_ = muted;
  requests_.push_back({AudioRequest::MuteAll, "", -1, 1, muted});
}

std::vector<std::string> SilentAudioDevice::PlayedClips() const {
  std::vector<std::string> out;
  for (const auto& r : requests_)
    if (r.kind == AudioRequest::PlayOnce) out.push_back(r.path);
  return out;
}

bool SilentAudioDevice::musicMuted() const {
  // Channel -1 stands for the music here; find() leaves the map unchanged for a channel nobody
  // muted.
  auto it = channelMuted_.find(-1);
  return allMuted_ || (it != channelMuted_.end() && it->second);
}

}  // namespace tr
