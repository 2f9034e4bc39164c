/*
 * Keeps one Pad record per controller and merges them all into a single gamepad source. Button and
 * axis events change the record found by PadFor, then Publish rebuilds the merged state from
 * scratch and hands it to input_. Because nothing merged is stored, erasing or clearing a pad and
 * publishing again is enough to let go of what it held. Ids in removed_ stop late events from
 * bringing an unplugged pad back.
 */
#include "app/frontend/SdlInputGamepads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tr::frontend {

namespace {

// Compares strength, not sign; on a tie the first argument wins, so Larger(-1, 1) is -1.
float Larger(float a, float b) { return std::fabs(b) > std::fabs(a) ? b : a; }

}  // namespace

SdlInputGamepads::~SdlInputGamepads() {
  for (Pad& p : pads_)
    if (p.controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(p.controller));
}

float SdlInputGamepads::StickValue(int raw) {
  const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
  const float magnitude = std::fabs(v);
  // Subtracting the dead zone before stretching avoids a jump at its edge: raw 16384 is about 0.5
  // and gives (0.5 - 0.25) / 0.75, about 0.33.
  if (magnitude <= kDeadZone) return 0;
  return std::copysign((magnitude - kDeadZone) / (1 - kDeadZone), v);
}

// The pointer is into pads_, so it holds only until a pad is added or erased.
SdlInputGamepads::Pad* SdlInputGamepads::PadFor(int id) {
  for (Pad& p : pads_)
    if (p.id == id) return &p;
  if (std::find(removed_.begin(), removed_.end(), id) != removed_.end()) return nullptr;
  pads_.push_back({});
  pads_.back().id = id;
  return &pads_.back();
}

void SdlInputGamepads::DeviceAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
  if (!gc) return;  // unplugged again before we got to it
  // SDL announces a pad by device index, but its later events carry the instance id, so records
  // are keyed by that.
  const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gc));
  Pad* pad = PadFor(id);
  // A record without a controller comes from a button or axis event handled before this one; it is
  // adopted.
  if (!pad || pad->controller) {
    SDL_GameControllerClose(gc);  // SDL announced it twice: keep one reference
    return;
  }
  pad->controller = gc;
}

void SdlInputGamepads::DeviceRemoved(int instanceId) {
  auto it = std::find_if(pads_.begin(), pads_.end(), [&](const Pad& p) { return p.id == instanceId; });
  removed_.push_back(instanceId);
  if (it == pads_.end()) return;
  if (it->controller) SDL_GameControllerClose(static_cast<SDL_GameController*>(it->controller));
  pads_.erase(it);
  Publish();
}

void SdlInputGamepads::ButtonChanged(int instanceId, int sdlButton, bool down) {
  Pad* pad = PadFor(instanceId);
  if (!pad) return;
  Pad& p = *pad;
  switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_A: p.buttons[static_cast<int>(Button::Jump)] = down; break;
    case SDL_CONTROLLER_BUTTON_X: p.buttons[static_cast<int>(Button::Run)] = down; break;
    case SDL_CONTROLLER_BUTTON_B: p.buttons[static_cast<int>(Button::Fire)] = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: p.left = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: p.right = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: p.up = down; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: p.down = down; break;
    default: return;
  }
  Publish();
}

void SdlInputGamepads::AxisMoved(int instanceId, int sdlAxis, int value) {
  Pad* pad = PadFor(instanceId);
  if (!pad) return;
  Pad& p = *pad;
  if (sdlAxis == SDL_CONTROLLER_AXIS_LEFTX) {
    p.stickX = StickValue(value);
  } else if (sdlAxis == SDL_CONTROLLER_AXIS_LEFTY) {
    p.stickY = -StickValue(value);  // SDL's y grows downwards; ours is up
    // Between the two limits the old state stays: a push to -0.6 sets it, -0.5 keeps it, -0.4
    // clears it.
    if (!p.stickDown && p.stickY <= -kStickDownPress) p.stickDown = true;
    if (p.stickDown && p.stickY > -kStickDownRelease) p.stickDown = false;
  } else {
    return;
  }
  Publish();
}

void SdlInputGamepads::ReleaseAll() {
  for (Pad& p : pads_) {
    void* keep = p.controller;
    const int id = p.id;
    // The reset would also wipe the id and the open handle, so both are carried across it.
    p = {};
    p.id = id;
    p.controller = keep;
  }
  Publish();
}

void SdlInputGamepads::Publish() {
  float horizontal = 0, vertical = 0;
  std::array<bool, kButtonCount> held{};
  for (const Pad& p : pads_) {
    const float dpadX = (p.right ? 1.0f : 0.0f) - (p.left ? 1.0f : 0.0f);
    const float dpadY = (p.up ? 1.0f : 0.0f) - (p.down ? 1.0f : 0.0f);
    horizontal = Larger(horizontal, Larger(p.stickX, dpadX));
    vertical = Larger(vertical, Larger(p.stickY, dpadY));
    for (int b = 0; b < kButtonCount; ++b) held[b] = held[b] || p.buttons[b];
    held[static_cast<int>(Button::Down)] = held[static_cast<int>(Button::Down)] || p.down || p.stickDown;
  }
  input_.SetAxis(InputSource::Gamepad, Axis::Horizontal, horizontal);
  input_.SetAxis(InputSource::Gamepad, Axis::Vertical, vertical);
  for (Button b : kAllButtons) input_.SetButton(InputSource::Gamepad, b, held[static_cast<int>(b)]);
}

}  // namespace tr::frontend
