/*
 * Translates SDL events into a VirtualInput: keys become axes and buttons, controller events go to
 * the gamepad object, and finger and mouse positions are mapped into the view for the touch
 * controls or the pointer. Held keys and the mouse's route are remembered between events, so
 * releases can be matched to what was pressed. BeginFrame settles whether the touch controls show
 * before it latches the input, and losing focus drops whatever is held.
 */
#include "app/frontend/SdlInput.h"

#include <SDL.h>

#include <cstring>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/frontend/SdlInputGamepads.h"

namespace tr::frontend {

static_assert(SDL_NUM_SCANCODES <= 512, "keysHeld_ must cover every scancode");

SdlInput::SdlInput(VirtualInput& input, const KeyBindings& bindings)
    : input_(input),
      bindings_(bindings),
      touch_(input),
      pads_(std::make_unique<SdlInputGamepads>(input)),
      touchPlatform_(IsTouchPlatform()) {
  // The default viewport has an empty view, which SetViewport fills in: 1280x720 is already 16:9,
  // so the touch controls start with a view of that full size.
  SetViewport(viewport_);
}

SdlInput::~SdlInput() = default;

bool SdlInput::IsTouchPlatform() {
#ifdef __EMSCRIPTEN__
  // In a browser: a phone or tablet is a page whose main pointer is a finger.
  return EM_ASM_INT({ return window.matchMedia && window.matchMedia("(pointer: coarse)").matches ? 1 : 0; }) != 0;
#else
  const char* platform = SDL_GetPlatform();
  return std::strcmp(platform, "Android") == 0 || std::strcmp(platform, "iOS") == 0;
#endif
}

int SdlInput::GamepadCount() const { return pads_->PadCount(); }

void SdlInput::SetBindings(const KeyBindings& bindings) {
  bindings_ = bindings;
  // Keys already held take their new meaning at once instead of at the next key event.
  PublishKeyboard();
}

void SdlInput::SetTouchControlsSetting(TouchControlsSetting setting) { touchSetting_ = setting; }

SdlInputViewport SdlInput::ViewportFor(int windowW, int windowH, int outputW, int outputH) {
  SdlInputViewport v;
  v.view = Letterbox(outputW, outputH);
  v.outputWidth = outputW;
  v.outputHeight = outputH;
  v.windowWidth = windowW;
  v.windowHeight = windowH;
  return v;
}

void SdlInput::SetViewport(const SdlInputViewport& viewport) {
  viewport_ = viewport;
  // A caller may leave the view empty and give only the output size; the letterbox is then worked
  // out here.
  if (viewport_.view.w <= 0 || viewport_.view.h <= 0)
    viewport_.view = Letterbox(viewport_.outputWidth, viewport_.outputHeight);
  touch_.SetViewSize({static_cast<float>(viewport_.view.w), static_cast<float>(viewport_.view.h)});
}

Vec2 SdlInput::WindowPointToView(Vec2 p) const {
  // Mouse events come in window points; the view is laid out in output pixels.
  const float sx = viewport_.windowWidth > 0 ? float(viewport_.outputWidth) / float(viewport_.windowWidth) : 1;
  // A 1280x720 point window drawing 2560x1440 pixels has a scale of 2, so point (100, 50) becomes
  // pixel (200, 100) before the bar offset is taken off. An unknown window size of 0 means a scale
  // of 1.
  const float sy = viewport_.windowHeight > 0 ? float(viewport_.outputHeight) / float(viewport_.windowHeight) : 1;
  return WindowToView(viewport_.view, {p.x * sx, p.y * sy});
}

// Finger positions are fractions of the window, so the output size alone turns them into pixels:
// 0.5 of 2560 is 1280.
Vec2 SdlInput::FingerToView(float nx, float ny) const {
  return WindowToView(viewport_.view, {nx * float(viewport_.outputWidth), ny * float(viewport_.outputHeight)});
}

void SdlInput::KeyChanged(int scancode, bool down) {
  // Scancode 0 is SDL's unknown key; the upper bound keeps the index inside the bitset.
  if (scancode <= 0 || scancode >= static_cast<int>(keysHeld_.size())) return;
  keysHeld_[scancode] = down;
  PublishKeyboard();
}

// Works out each keyboard axis and button afresh from keysHeld_ instead of applying one change, so
// an action bound to two keys stays held until both are up.
void SdlInput::PublishKeyboard() {
  auto held = [&](KeyAction a) {
    for (int code : bindings_.For(a))
      if (code > 0 && code < static_cast<int>(keysHeld_.size()) && keysHeld_[code]) return true;
    return false;
  };
  // Opposite keys held together cancel out: 1 - 1 = 0.
  auto axis = [](bool negative, bool positive) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); };
  input_.SetAxis(InputSource::Keyboard, Axis::Horizontal, axis(held(KeyAction::MoveLeft), held(KeyAction::MoveRight)));
  input_.SetAxis(InputSource::Keyboard, Axis::Vertical, axis(held(KeyAction::MoveDown), held(KeyAction::MoveUp)));
  input_.SetButton(InputSource::Keyboard, Button::Jump, held(KeyAction::Jump));
  input_.SetButton(InputSource::Keyboard, Button::Run, held(KeyAction::Run));
  input_.SetButton(InputSource::Keyboard, Button::Down, held(KeyAction::Down));
  input_.SetButton(InputSource::Keyboard, Button::Fire, held(KeyAction::Fire));
}

void SdlInput::ReleaseEverything() {
  // Keys, buttons and fingers let go while the window is away are never reported to us,
  // so nothing may stay held once focus is gone.
  keysHeld_.reset();
  PublishKeyboard();
  pads_->ReleaseAll();
  touch_.ReleaseAll();
  // No event brings a position here, so the pointer is released where it last was. A mouse playing
  // a finger was already let go by touch_.ReleaseAll().
  if (mouseRoute_ == MouseRoute::Pointer) input_.PointerRelease(input_.Pointer().position);
  mouseRoute_ = MouseRoute::None;
}

void SdlInput::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return;  // auto-repeat is not a new press
      KeyChanged(e.key.keysym.scancode, e.type == SDL_KEYDOWN);
      return;

    case SDL_CONTROLLERDEVICEADDED: pads_->DeviceAdded(e.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: pads_->DeviceRemoved(e.cdevice.which); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      pads_->ButtonChanged(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
      return;
    case SDL_CONTROLLERAXISMOTION: pads_->AxisMoved(e.caxis.which, e.caxis.axis, e.caxis.value); return;

    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // SDL's copy of a mouse event: we handle the mouse itself
      // Never reset: after one real touch, the Auto setting counts this machine as a touch device.
      sawRealFinger_ = true;
      const FingerId id{static_cast<long long>(e.tfinger.touchId), static_cast<long long>(e.tfinger.fingerId)};
      const Vec2 at = FingerToView(e.tfinger.x, e.tfinger.y);
      if (e.type == SDL_FINGERDOWN) touch_.FingerDown(id, at);
      else if (e.type == SDL_FINGERMOTION) touch_.FingerMove(id, at);
      else touch_.FingerUp(id, at);
      return;
    }

    case SDL_MOUSEBUTTONDOWN: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;  // touches come as fingers
      // The route picked by a press lasts until the button goes up or focus is lost. Controls that
      // appear or vanish in the middle of a drag therefore cannot split one press between the
      // finger and the pointer.
      if (mouseRoute_ != MouseRoute::None) return;
      const Vec2 at = WindowPointToView({float(e.button.x), float(e.button.y)});
      // With the controls on screen the mouse plays a finger, so a desktop can try them.
      mouseRoute_ = touch_.Shown() ? MouseRoute::Finger : MouseRoute::Pointer;
      if (mouseRoute_ == MouseRoute::Finger) touch_.FingerDown(TouchControls::kMouseFinger, at);
      else input_.PointerPress(at);
      return;
    }
    case SDL_MOUSEMOTION: {
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      const Vec2 at = WindowPointToView({float(e.motion.x), float(e.motion.y)});
      if (mouseRoute_ == MouseRoute::Finger) touch_.FingerMove(TouchControls::kMouseFinger, at);
      else input_.PointerMove(at);  // hovering moves the pointer too
      return;
    }
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 at = WindowPointToView({float(e.button.x), float(e.button.y)});
      // After a focus loss the route is already None, so the late button-up sends no second
      // release.
      if (mouseRoute_ == MouseRoute::Finger) touch_.FingerUp(TouchControls::kMouseFinger, at);
      else if (mouseRoute_ == MouseRoute::Pointer) input_.PointerRelease(at);
      mouseRoute_ = MouseRoute::None;
      return;
    }

    case SDL_WINDOWEVENT:
      // Key, button and finger releases that happen elsewhere would otherwise leave the character
      // running or jumping on return.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
      return;
    default: return;
  }
}

bool SdlInput::WantTouchControls() const {
  // The game's wish comes before the player's setting: even On shows nothing while this is false.
  if (!input_.TouchControlsWanted()) return false;
  switch (touchSetting_) {
    case TouchControlsSetting::On: return true;
    case TouchControlsSetting::Off: return false;
    case TouchControlsSetting::Auto: return touchPlatform_ || sawRealFinger_;
  }
  return false;
}

void SdlInput::BeginFrame() {
  // Decided again each frame, since the game's wish, the setting or a first real finger can change
  // the answer between frames.
  touch_.SetShown(WantTouchControls());
  input_.BeginFrame();
}

}  // namespace tr::frontend
