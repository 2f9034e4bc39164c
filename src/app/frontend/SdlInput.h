#pragma once
// SDL events into the virtual input: keyboard (through the key bindings), game
// controllers, touch fingers and the mouse. The window loop owns one SdlInput next to
// its VirtualInput and calls, every frame:
//
//   SetViewport(...)          when the window or its letterbox changed
//   HandleEvent(e)            for every polled event
//   BeginFrame()              once, after the events and before the game's frame
//   Touch()                   when drawing: the on-screen controls, if TouchControlsShown()
#include <bitset>
#include <memory>

#include "app/frontend/Letterbox.h"
#include "app/frontend/Settings.h"
#include "engine/input/TouchControls.h"
#include "engine/input/VirtualInput.h"

union SDL_Event;

namespace tr::frontend {

class SdlInputGamepads;

// Where the view sits in the window, and the two sizes events are measured in: mouse
// events in window points, finger events normalised to the window; the view in output
// pixels (they differ on high-DPI screens).
struct SdlInputViewport {
  ViewRect view;  // the letterboxed view, output pixels (SdlRenderer::View())
  int outputWidth = 1280, outputHeight = 720;
  int windowWidth = 1280, windowHeight = 720;
};

class SdlInput {
 public:
  explicit SdlInput(VirtualInput& input, const KeyBindings& bindings = KeyBindings::Defaults());
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;
  SdlInput& operator=(const SdlInput&) = delete;

  void SetBindings(const KeyBindings& bindings);
  // The settings' choice; pass On for --touch.
  void SetTouchControlsSetting(TouchControlsSetting setting);
  void SetViewport(const SdlInputViewport& viewport);
  const SdlInputViewport& Viewport() const { return viewport_; }
  // A window of `windowW` x `windowH` points drawing `outputW` x `outputH` pixels, with
  // the 16:9 view letterboxed inside.
  static SdlInputViewport ViewportFor(int windowW, int windowH, int outputW, int outputH);

  void HandleEvent(const SDL_Event& event);
  // Decides whether the touch controls show this frame, then latches the virtual input.
  void BeginFrame();

  const TouchControls& Touch() const { return touch_; }
  bool TouchControlsShown() const { return touch_.Shown(); }
  int GamepadCount() const;

  // Phones and tablets (in a browser: a page whose main pointer is a finger), where the
  // touch controls show unless the settings say no.
  static bool IsTouchPlatform();

 private:
  void KeyChanged(int scancode, bool down);
  void PublishKeyboard();
  void ReleaseEverything();
  Vec2 WindowPointToView(Vec2 windowPoint) const;
  Vec2 FingerToView(float nx, float ny) const;
  bool WantTouchControls() const;

  enum class MouseRoute { None, Pointer, Finger };

  VirtualInput& input_;
  KeyBindings bindings_;
  TouchControlsSetting touchSetting_ = TouchControlsSetting::Auto;
  SdlInputViewport viewport_;
  TouchControls touch_;
  std::unique_ptr<SdlInputGamepads> pads_;
  std::bitset<512> keysHeld_;  // by SDL scancode
  MouseRoute mouseRoute_ = MouseRoute::None;
  bool sawRealFinger_ = false;
  bool touchPlatform_ = false;
};

}  // namespace tr::frontend
