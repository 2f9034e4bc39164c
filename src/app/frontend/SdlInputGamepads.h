#pragma once
// Game controllers (SDL_GameController) as one input source: left stick and d-pad move,
// A jumps, X runs, B fires, d-pad down or the stick pushed down is also "Down". Several
// pads may be plugged in; they merge like any two sources do. Pads come and go with
// hot-plug events; a pad that goes away lets go of everything it held.
#include <array>
#include <vector>

#include "engine/input/VirtualInput.h"

namespace tr::frontend {

class SdlInputGamepads {
 public:
  // Stick values within this fraction of the centre read 0; the rest is stretched back
  // to 0..1, so a worn stick that rests slightly off centre does not creep.
  static constexpr float kDeadZone = 0.25f;
  // The stick counts as the "Down" button past this (after the dead zone), and lets go
  // only once back above kStickDownRelease, so a stick resting near the line cannot chatter.
  static constexpr float kStickDownPress = 0.6f;
  static constexpr float kStickDownRelease = 0.4f;

  explicit SdlInputGamepads(VirtualInput& input) : input_(input) {}
  ~SdlInputGamepads();
  SdlInputGamepads(const SdlInputGamepads&) = delete;
  SdlInputGamepads& operator=(const SdlInputGamepads&) = delete;

  void DeviceAdded(int deviceIndex);  // SDL_CONTROLLERDEVICEADDED: opens the pad
  void DeviceRemoved(int instanceId);  // SDL_CONTROLLERDEVICEREMOVED
  void ButtonChanged(int instanceId, int sdlButton, bool down);
  void AxisMoved(int instanceId, int sdlAxis, int value);
  void ReleaseAll();

  // A raw stick value (-32768..32767) to -1..1 with the dead zone applied.
  static float StickValue(int raw);
  int PadCount() const { return static_cast<int>(pads_.size()); }

 private:
  struct Pad {
    int id = 0;
    void* controller = nullptr;  // SDL_GameController*; null for a pad we did not open
    float stickX = 0, stickY = 0;  // y up
    bool stickDown = false;
    bool left = false, right = false, up = false, down = false;  // the d-pad
    std::array<bool, kButtonCount> buttons{};
  };
  Pad* PadFor(int id);  // null for a pad that was unplugged
  void Publish();

  VirtualInput& input_;
  std::vector<Pad> pads_;
  std::vector<int> removed_;  // SDL never reuses an instance id: late events of these are dropped
};

}  // namespace tr::frontend
