/*
 * Feeds hand-made SDL events to SdlInput and reads the outcome from the VirtualInput it drives.
 * Keyboard, gamepads, on-screen touch controls and mouse all merge there into the same axes,
 * buttons and pointer. Events are handed over one by one, and BeginFrame() then publishes them as
 * held states and as press and release edges that last one frame. Tests therefore feed first, run
 * a frame and then check. One test sends its touches through SDL's own queue and a window renderer
 * instead, since that route changes finger positions.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/frontend/SdlInput.h"
#include "app/frontend/SdlInputGamepads.h"
#include "app/frontend/SdlRenderer.h"

namespace tr::frontend {
namespace {

// The scancode names the physical key position, whatever the keyboard layout; the bindings are
// matched on it.
SDL_Event Key(SDL_Scancode code, bool down, bool repeat = false) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = code;
  e.key.repeat = repeat ? 1 : 0;
  return e;
}

// The pad number is SDL's instance id. No device is opened: SdlInput takes up a pad on its first
// event.
SDL_Event PadButton(int pad, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = pad;
  e.cbutton.button = static_cast<Uint8>(button);
  return e;
}

// SDL axis values are 16-bit, from -32768 to 32767, with negative meaning left or up.
SDL_Event PadAxis(int pad, SDL_GameControllerAxis axis, int value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = pad;
  e.caxis.axis = static_cast<Uint8>(axis);
  e.caxis.value = static_cast<Sint16>(value);
  return e;
}

// For a removal SDL puts the instance id in which, the same number the button and axis events
// carry.
SDL_Event PadRemoved(int pad) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEREMOVED;
  e.cdevice.which = pad;
  return e;
}

// A finger at a view position of the default 1280 x 720 window (no letterbox).
SDL_Event Finger(Uint32 type, long long finger, Vec2 view, SDL_TouchID device = 7) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.touchId = device;
  e.tfinger.fingerId = finger;
  // SDL gives finger positions as a fraction of the window, so view x 640 becomes 0.5.
  e.tfinger.x = view.x / 1280;
  e.tfinger.y = view.y / 720;
  return e;
}

// Motion and button events use different members of the SDL_Event union, so the fields written
// must match the type. A which of SDL_TOUCH_MOUSEID marks a click that SDL made from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// Gives the middle of the first control of that kind, so tests do not depend on the layout's
// actual coordinates. If none is listed the result is a default Vec2.
Vec2 ControlCentre(const TouchControls& t, TouchControlKind kind) {
  for (const TouchControl& c : t.Controls())
    if (c.kind == kind) return {c.rect.x + c.rect.w / 2, c.rect.y + c.rect.h / 2};
  return {};
}

// The input is declared before sdl because sdl is constructed on it.
class SdlInputTest : public ::testing::Test {
 protected:
  void Feed(const SDL_Event& e) { sdl.HandleEvent(e); }
  void Frame() { sdl.BeginFrame(); }
  // The setting alone is not enough: the scene must want the controls too, and a frame must run
  // before tests look up their positions.
  void ShowTouch() {
    sdl.SetTouchControlsSetting(TouchControlsSetting::On);
    input.SetTouchControlsWanted(true);  // as a level's input mapping asks
    Frame();
  }
  Vec2 At(TouchControlKind k) const { return ControlCentre(sdl.Touch(), k); }

  VirtualInput input;
  SdlInput sdl{input};
};

TEST_F(SdlInputTest, DefaultKeysDriveTheSixInputs) {
  struct Case {
    SDL_Scancode key;
    float horizontal, vertical;
    // Empty when the key drives an axis and no button.
    std::optional<Button> button;
  };
  const Case cases[] = {
      {SDL_SCANCODE_LEFT, -1, 0, {}},           {SDL_SCANCODE_A, -1, 0, {}},
      {SDL_SCANCODE_RIGHT, 1, 0, {}},           {SDL_SCANCODE_D, 1, 0, {}},
      {SDL_SCANCODE_UP, 0, 1, {}},              {SDL_SCANCODE_W, 0, 1, {}},
      {SDL_SCANCODE_DOWN, 0, -1, Button::Down}, {SDL_SCANCODE_S, 0, -1, Button::Down},
      {SDL_SCANCODE_SPACE, 0, 0, Button::Jump}, {SDL_SCANCODE_Z, 0, 0, Button::Jump},
      {SDL_SCANCODE_LSHIFT, 0, 0, Button::Run}, {SDL_SCANCODE_RSHIFT, 0, 0, Button::Run},
      {SDL_SCANCODE_X, 0, 0, Button::Run},      {SDL_SCANCODE_C, 0, 0, Button::Fire},
      {SDL_SCANCODE_LCTRL, 0, 0, Button::Fire}, {SDL_SCANCODE_RCTRL, 0, 0, Button::Fire},
  };
  for (const Case& c : cases) {
    Feed(Key(c.key, true));
    Frame();
    EXPECT_EQ(input.GetAxis(Axis::Horizontal), c.horizontal) << SDL_GetScancodeName(c.key);
    EXPECT_EQ(input.GetAxis(Axis::Vertical), c.vertical) << SDL_GetScancodeName(c.key);
    // An empty optional equals no button, so this loop also proves that nothing else is held.
    for (Button b : kAllButtons) EXPECT_EQ(input.GetButton(b), c.button == b) << SDL_GetScancodeName(c.key);
    if (c.button) {
      EXPECT_TRUE(input.GetButtonDown(*c.button));
    }
    // Released in each round so that no key leaks into the next case.
    Feed(Key(c.key, false));
    Frame();
    if (c.button) {
      EXPECT_TRUE(input.GetButtonUp(*c.button));
    }
    EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
  }
}

TEST_F(SdlInputTest, KeyPressAndReleaseInOneFrameCountOnceEach) {
  Frame();
  Feed(Key(SDL_SCANCODE_SPACE, true));
  Feed(Key(SDL_SCANCODE_SPACE, false));
  Frame();
  // Both edges are reported for a press that began and ended between two frames, although the
  // button is not held at the end of it.
  EXPECT_TRUE(input.GetButtonDown(Button::Jump));
  EXPECT_TRUE(input.GetButtonUp(Button::Jump));
  EXPECT_FALSE(input.GetButton(Button::Jump));
  Frame();
  EXPECT_FALSE(input.GetButtonDown(Button::Jump));
  EXPECT_FALSE(input.GetButtonUp(Button::Jump));
}

TEST_F(SdlInputTest, KeyRepeatIsNoNewPress) {
  Feed(Key(SDL_SCANCODE_SPACE, true));
  Frame();
  // The system repeats key-down events while a key stays down; taking one for a press would make a
  // held key jump again.
  Feed(Key(SDL_SCANCODE_SPACE, true, /*repeat=*/true));
  Frame();
  EXPECT_FALSE(input.GetButtonDown(Button::Jump));
  EXPECT_TRUE(input.GetButton(Button::Jump));
}

TEST_F(SdlInputTest, TwoKeysOfOneButtonHoldUntilBothAreUp) {
  Feed(Key(SDL_SCANCODE_SPACE, true));
  Feed(Key(SDL_SCANCODE_Z, true));
  // Z still holds Jump, so letting go of Space must not produce a release edge.
  Feed(Key(SDL_SCANCODE_SPACE, false));
  Frame();
  EXPECT_TRUE(input.GetButton(Button::Jump));
  EXPECT_FALSE(input.GetButtonUp(Button::Jump));
}

TEST_F(SdlInputTest, OppositeKeysCancel) {
  Feed(Key(SDL_SCANCODE_LEFT, true));
  // The two keys come from different pairs, an arrow and a letter, so the directions are summed
  // across all bound keys: -1 + 1 = 0.
  Feed(Key(SDL_SCANCODE_D, true));
  Frame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
}

TEST_F(SdlInputTest, RemappedKeysReplaceTheDefaults) {
  KeyBindings b = KeyBindings::Defaults();
  // Assigning the list replaces all keys of the action, so both Space and Z stop being Jump.
  b.For(KeyAction::Jump) = {SDL_SCANCODE_K};
  sdl.SetBindings(b);
  Feed(Key(SDL_SCANCODE_SPACE, true));
  Feed(Key(SDL_SCANCODE_K, true));
  Frame();
  EXPECT_TRUE(input.GetButton(Button::Jump));
  // Space is still down here, which is what gives the next check its meaning.
  Feed(Key(SDL_SCANCODE_K, false));
  Frame();
  EXPECT_FALSE(input.GetButton(Button::Jump)) << "Space is no longer Jump";
}

// A window without focus may never get the matching key-up events, so whatever is held has to be
// let go when focus is lost. Key, pad button and mouse button are each held here to cover all
// three sources.
TEST_F(SdlInputTest, FocusLossReleasesEverything) {
  Feed(Key(SDL_SCANCODE_RIGHT, true));
  Feed(PadButton(3, SDL_CONTROLLER_BUTTON_A, true));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 100));
  Frame();
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  Feed(e);
  Frame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
  EXPECT_TRUE(input.GetButtonUp(Button::Jump));
  EXPECT_TRUE(input.Pointer().up);
}

// Down on the d-pad sets both the axis and the Down button, as the down keys do; Y is bound to
// nothing and must leave everything untouched.
TEST_F(SdlInputTest, GamepadButtonsAndDpad) {
  struct Case {
    SDL_GameControllerButton button;
    float horizontal, vertical;
    std::optional<Button> virtualButton;
  };
  const Case cases[] = {
      {SDL_CONTROLLER_BUTTON_A, 0, 0, Button::Jump},
      {SDL_CONTROLLER_BUTTON_X, 0, 0, Button::Run},
      {SDL_CONTROLLER_BUTTON_B, 0, 0, Button::Fire},
      {SDL_CONTROLLER_BUTTON_DPAD_LEFT, -1, 0, {}},
      {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 1, 0, {}},
      {SDL_CONTROLLER_BUTTON_DPAD_UP, 0, 1, {}},
      {SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0, -1, Button::Down},
      {SDL_CONTROLLER_BUTTON_Y, 0, 0, {}},
  };
  for (const Case& c : cases) {
    Feed(PadButton(1, c.button, true));
    Frame();
    EXPECT_EQ(input.GetAxis(Axis::Horizontal), c.horizontal) << c.button;
    EXPECT_EQ(input.GetAxis(Axis::Vertical), c.vertical) << c.button;
    for (Button b : kAllButtons) EXPECT_EQ(input.GetButton(b), c.virtualButton == b) << c.button;
    Feed(PadButton(1, c.button, false));
    Frame();
    for (Button b : kAllButtons) EXPECT_FALSE(input.GetButton(b));
  }
}

// Values inside the dead zone read as 0 and the rest is stretched back to the full range. With a
// dead zone of a quarter, 20480 / 32767 is about 0.625, and (0.625 - 0.25) / 0.75 = 0.5, while
// 8000 is about 0.244 and stays 0.
TEST_F(SdlInputTest, StickDeadZoneAndScaling) {
  struct Case {
    int raw;
    float expected;
  };
  const Case cases[] = {
      {0, 0}, {8000, 0}, {-8000, 0}, {32767, 1}, {-32768, -1}, {16384 + 4096, 0.5f},
  };
  for (const Case& c : cases) {
    Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, c.raw));
    Frame();
    EXPECT_NEAR(input.GetAxis(Axis::Horizontal), c.expected, 0.01f) << c.raw;
  }
  Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, -32768));  // SDL: negative is up
  Frame();
  EXPECT_EQ(input.GetAxis(Axis::Vertical), 1);
}

// Pressing needs a deeper push than holding: the press point lies between 0.5 and 0.7 and the
// release point between 0.3 and 0.5. A stick resting near one threshold therefore does not flicker
// between pressed and released.
TEST_F(SdlInputTest, StickPushedDownIsTheDownButtonWithHysteresis) {
  auto stickY = [&](float upwards) {
    // A raw value that reads `upwards` (in -1..1, up positive) after the dead zone.
    const float d = SdlInputGamepads::kDeadZone;
    // The inverse of the dead-zone scaling, with the sign flipped because SDL counts down as
    // positive. With a dead zone of 0.25, -0.7 gives 0.25 + 0.7 x 0.75 = 0.775, a raw value of
    // about 25394.
    const float raw = -(upwards >= 0 ? 1 : -1) * (d + std::fabs(upwards) * (1 - d)) * 32767;
    Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTY, static_cast<int>(raw)));
    Frame();
  };
  stickY(-0.5f);
  EXPECT_FALSE(input.GetButton(Button::Down));
  stickY(-0.7f);
  EXPECT_TRUE(input.GetButtonDown(Button::Down));
  stickY(-0.5f);  // between the two thresholds: still held
  EXPECT_TRUE(input.GetButton(Button::Down));
  stickY(-0.3f);
  EXPECT_TRUE(input.GetButtonUp(Button::Down));
}

TEST_F(SdlInputTest, StickAndDpadTakeTheLarger) {
  Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 20000));
  Feed(PadButton(1, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
  Frame();
  // The stick reads about half to the right and the d-pad -1; the larger magnitude wins and the
  // two are not added.
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), -1);
}

// State is kept per pad, so removing one releases its button and centres its stick while the
// other's button stays held.
TEST_F(SdlInputTest, UnpluggedPadLetsGoAndOtherPadsStay) {
  Feed(PadButton(1, SDL_CONTROLLER_BUTTON_A, true));
  Feed(PadButton(2, SDL_CONTROLLER_BUTTON_X, true));
  Feed(PadAxis(1, SDL_CONTROLLER_AXIS_LEFTX, 32767));
  Frame();
  EXPECT_EQ(sdl.GamepadCount(), 2);
  Feed(PadRemoved(1));
  Frame();
  EXPECT_TRUE(input.GetButtonUp(Button::Jump));
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
  EXPECT_TRUE(input.GetButton(Button::Run));
  EXPECT_EQ(sdl.GamepadCount(), 1);
  // It must neither press Jump nor bring the removed pad back.
  Feed(PadButton(1, SDL_CONTROLLER_BUTTON_A, true));  // a late event of the unplugged pad
  Frame();
  EXPECT_FALSE(input.GetButton(Button::Jump));
}

TEST_F(SdlInputTest, AddingAPadThatIsNotThereIsHarmless) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERDEVICEADDED;
  // For an added device SDL's which is a device index, not an instance id, and there is no device
  // at this index.
  e.cdevice.which = 5;
  Feed(e);
  EXPECT_EQ(sdl.GamepadCount(), 0);
}

// Fingers are told apart by id, so lifting one releases its own control and leaves the other held.
TEST_F(SdlInputTest, TwoFingersOnTwoButtonsBothHold) {
  ShowTouch();
  Feed(Finger(SDL_FINGERDOWN, 1, At(TouchControlKind::Run)));
  Feed(Finger(SDL_FINGERDOWN, 2, At(TouchControlKind::Jump)));
  Frame();
  EXPECT_TRUE(input.GetButton(Button::Run));
  EXPECT_TRUE(input.GetButton(Button::Jump));
  Feed(Finger(SDL_FINGERUP, 1, At(TouchControlKind::Run)));
  Frame();
  EXPECT_TRUE(input.GetButtonUp(Button::Run));
  EXPECT_TRUE(input.GetButton(Button::Jump));
}

TEST_F(SdlInputTest, FingerSlidingFromOnePadToTheOther) {
  ShowTouch();
  Feed(Finger(SDL_FINGERDOWN, 1, At(TouchControlKind::Left)));
  Frame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), -1);
  // A finger is not tied to the control where it landed; the control under it now is what counts.
  Feed(Finger(SDL_FINGERMOTION, 1, At(TouchControlKind::Right)));
  Frame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 1);
  Feed(Finger(SDL_FINGERUP, 1, At(TouchControlKind::Right)));
  Frame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
}

TEST_F(SdlInputTest, TouchTapInOneFrameCountsOnce) {
  ShowTouch();
  Feed(Finger(SDL_FINGERDOWN, 1, At(TouchControlKind::Fire)));
  Feed(Finger(SDL_FINGERUP, 1, At(TouchControlKind::Fire)));
  Frame();
  EXPECT_TRUE(input.GetButtonDown(Button::Fire));
  EXPECT_TRUE(input.GetButtonUp(Button::Fire));
  EXPECT_FALSE(input.GetButton(Button::Fire));
}

// Edges come from the merged state, not from each source. Jump passes from Space to the finger
// between two frames, so it stays held without a new press or release.
TEST_F(SdlInputTest, KeyboardAndTouchMerge) {
  ShowTouch();
  Feed(Key(SDL_SCANCODE_SPACE, true));
  Frame();
  Feed(Finger(SDL_FINGERDOWN, 1, At(TouchControlKind::Jump)));
  Feed(Finger(SDL_FINGERDOWN, 2, At(TouchControlKind::Left)));
  Feed(Key(SDL_SCANCODE_SPACE, false));
  Frame();
  EXPECT_FALSE(input.GetButtonDown(Button::Jump)) << "already held by the keyboard";
  EXPECT_FALSE(input.GetButtonUp(Button::Jump)) << "the finger still holds it";
  EXPECT_TRUE(input.GetButton(Button::Jump));
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), -1);
  Feed(Key(SDL_SCANCODE_RIGHT, true));  // keyboard right against the touch pad's left: a tie, keyboard first
  Frame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 1);
}

TEST_F(SdlInputTest, FingersMapThroughTheLetterbox) {
  // A 2000 x 720 window: the 1280 x 720 view sits between two 360-pixel bars.
  sdl.SetViewport(SdlInput::ViewportFor(2000, 720, 2000, 720));
  ASSERT_EQ(sdl.Viewport().view, (ViewRect{360, 0, 1280, 720}));
  SDL_Event e{};
  e.type = SDL_FINGERDOWN;
  e.tfinger.touchId = 7;
  e.tfinger.fingerId = 1;
  // The fraction covers the whole window, bars included: 0.5 x 2000 = 1000, minus the 360 bar
  // gives view x 640.
  e.tfinger.x = (360 + 640) / 2000.0f;
  e.tfinger.y = 0.5f;
  Feed(e);
  Frame();
  EXPECT_NEAR(input.Pointer().position.x, 640, 0.01f);
  EXPECT_NEAR(input.Pointer().position.y, 360, 0.01f);
}

// As a real touch arrives: through SDL's queue, past the window renderer, which rewrites
// finger positions relative to its viewport. A phone wider than 16:9 has bars; a tap off
// the view's centre must land where it touched, and one in a bar must stay in the bar.
TEST(SdlInputThroughSdl, FingersOnALetterboxedWindowLandWhereTheyTouched) {
  // SDL picks its video driver during initialisation, so this has to come first.
  SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
  SDL_Window* window = SDL_CreateWindow("fingers", 0, 0, 2000, 720, 0);
  ASSERT_NE(window, nullptr);
  {
    // The inner scope destroys the renderer before the window it draws to.
    auto renderer = SdlRenderer::ForWindow(window, "", false);
    ASSERT_NE(renderer, nullptr);
    renderer->BeginFrame({0, 0, 0, 1});  // draws the 1280 x 720 view between 360-pixel bars
    renderer->EndFrame();
    VirtualInput input;
    SdlInput sdl{input};
    sdl.SetViewport(SdlInput::ViewportFor(2000, 720, 2000, 720));
    auto tap = [&](float windowX, float windowY) {
      SDL_Event e{};
      e.type = SDL_FINGERDOWN;
      e.tfinger.touchId = 7;
      e.tfinger.fingerId = 1;
      e.tfinger.x = windowX / 2000;
      e.tfinger.y = windowY / 720;
      // Pushing runs SDL's event watchers, which is where the window renderer gets to rewrite
      // finger positions; a direct HandleEvent() would miss that step.
      SDL_PushEvent(&e);
      e.type = SDL_FINGERUP;
      SDL_PushEvent(&e);
      SDL_Event got;
      while (SDL_PollEvent(&got)) sdl.HandleEvent(got);
      sdl.BeginFrame();
      return input.Pointer().position;
    };
    const Vec2 offCentre = tap(360 + 100, 180);
    EXPECT_NEAR(offCentre.x, 100, 0.5f);
    EXPECT_NEAR(offCentre.y, 180, 0.5f);
    const Vec2 inTheBar = tap(200, 360);
    // 200 - 360 = -160: a position in the bar stays outside the view and is not clamped to its
    // edge.
    EXPECT_NEAR(inTheBar.x, -160, 0.5f);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(SdlInputTest, HighDpiMouseMapsPointsToViewPixels) {
  // 1280 x 720 points drawing 2560 x 1440 pixels.
  sdl.SetViewport(SdlInput::ViewportFor(1280, 720, 2560, 1440));
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50));
  Frame();
  EXPECT_EQ(input.Pointer().position, Vec2(200, 100));
}

TEST_F(SdlInputTest, MouseIsThePointerWhileControlsAreHidden) {
  Frame();
  ASSERT_FALSE(sdl.TouchControlsShown());
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 1200, 650));  // where Jump would be
  Frame();
  EXPECT_TRUE(input.Pointer().down);
  EXPECT_FALSE(input.GetButton(Button::Jump));
  Feed(Mouse(SDL_MOUSEMOTION, 1210, 660));
  Feed(Mouse(SDL_MOUSEBUTTONUP, 1210, 660));
  Frame();
  EXPECT_TRUE(input.Pointer().up);
  EXPECT_EQ(input.Pointer().position, Vec2(1210, 660));
}

TEST_F(SdlInputTest, MouseActsAsAFingerWhileControlsAreShown) {
  ShowTouch();
  const Vec2 jump = At(TouchControlKind::Jump);
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, int(jump.x), int(jump.y)));
  Frame();
  EXPECT_TRUE(input.GetButtonDown(Button::Jump));
  // A press that lands on a control belongs to that control and must not also click the HUD
  // beneath it.
  EXPECT_FALSE(input.Pointer().down);
  const Vec2 run = At(TouchControlKind::Run);
  Feed(Mouse(SDL_MOUSEMOTION, int(run.x), int(run.y)));
  Frame();
  EXPECT_TRUE(input.GetButtonUp(Button::Jump));
  EXPECT_TRUE(input.GetButton(Button::Run));
  Feed(Mouse(SDL_MOUSEBUTTONUP, int(run.x), int(run.y)));
  Frame();
  EXPECT_TRUE(input.GetButtonUp(Button::Run));
  // Off the controls the mouse still works the HUD.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 640, 60));
  Frame();
  EXPECT_TRUE(input.Pointer().down);
}

// SDL can report one touch or click a second time as the other kind. Such copies carry a special
// id and are dropped, or a single tap would act twice.
TEST_F(SdlInputTest, SdlCopiesOfEventsAreIgnored) {
  ShowTouch();
  // A touch SDL turned into a mouse click, and a click SDL turned into a touch.
  Feed(Mouse(SDL_MOUSEBUTTONDOWN, 640, 60, SDL_TOUCH_MOUSEID));
  Feed(Finger(SDL_FINGERDOWN, 0, At(TouchControlKind::Jump), SDL_MOUSE_TOUCHID));
  Frame();
  EXPECT_FALSE(input.Pointer().held);
  EXPECT_FALSE(input.GetButton(Button::Jump));
}

TEST_F(SdlInputTest, WhenTheControlsShow) {
  struct Case {
    TouchControlsSetting setting;
    bool realFinger, sceneWants, shown;
  };
  const Case cases[] = {
      {TouchControlsSetting::On, false, true, true},
      {TouchControlsSetting::On, false, false, false},  // a menu scene has no controls
      {TouchControlsSetting::Off, true, true, false},
      {TouchControlsSetting::Auto, false, true, false},  // a desktop until touched
      {TouchControlsSetting::Auto, true, true, true},
  };
  for (const Case& c : cases) {
    // A fresh pair for each case, so a touch in one cannot switch on the controls in the next.
    VirtualInput in;
    SdlInput s(in);
    s.SetTouchControlsSetting(c.setting);
    in.SetTouchControlsWanted(c.sceneWants);
    if (c.realFinger) {
      s.HandleEvent(Finger(SDL_FINGERDOWN, 1, {640, 60}));
      // The finger is already up before the frame runs, so in Auto it is having been touched that
      // shows the controls, not a finger still on the screen.
      s.HandleEvent(Finger(SDL_FINGERUP, 1, {640, 60}));
    }
    s.BeginFrame();
    EXPECT_EQ(s.TouchControlsShown(), c.shown) << int(c.setting) << c.realFinger << c.sceneWants;
  }
}

}  // namespace
}  // namespace tr::frontend
