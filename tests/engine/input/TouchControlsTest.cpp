/*
 * Drives on-screen touch controls with made-up fingers and reads the result from the VirtualInput
 * they feed. A finger that lands on a control presses it, and sliding moves the press to whatever
 * control is then under it; the first finger to land elsewhere becomes the pointer until it lifts.
 * Finger events only queue changes, so the tests call BeginFrame before reading buttons, axes or
 * the pointer. The layout tests check the control rectangles by themselves, at several view sizes.
 */
#include "engine/input/TouchControls.h"

#include <gtest/gtest.h>

namespace tr {
namespace {

Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

// Gives each test a fresh input with shown controls attached to it.
class TouchControlsTest : public ::testing::Test {
 protected:
  // Hidden controls take no touches, so without this the finger tests would find nothing to press.
  TouchControlsTest() { touch.SetShown(true); }

  // Looks the position up in the current layout, so the tests hold no coordinates of controls and
  // keep working if the layout changes.
  Vec2 At(TouchControlKind kind) const {
    for (const TouchControl& c : touch.Controls())
      if (c.kind == kind) return Centre(c.rect);
    // Reached only if the layout lacks the kind. It marks the test as failed but does not stop it,
    // so a position is still returned.
    ADD_FAILURE() << "no such control";
    return {};
  }
  // All these fingers share device 1 and differ only in their number.
  static FingerId Finger(long long n) { return {1, n}; }

  VirtualInput input;
  // Must stay declared after input: members are built in declaration order, and this one is given
  // input when it is built.
  TouchControls touch{input};
};

// Every control is pressed and lifted in turn by the same finger, so a press that was not cleaned
// up would show in the next case.
TEST_F(TouchControlsTest, EachControlDrivesItsInput) {
  struct Case {
    TouchControlKind kind;
    float horizontal, vertical;
    Button button;  // ignored for Left and Right
    bool hasButton;
  };
  const Case cases[] = {
      {TouchControlKind::Left, -1, 0, Button::Jump, false},
      {TouchControlKind::Right, 1, 0, Button::Jump, false},
      {TouchControlKind::Down, 0, -1, Button::Down, true},
      {TouchControlKind::Jump, 0, 0, Button::Jump, true},
      {TouchControlKind::Run, 0, 0, Button::Run, true},
      {TouchControlKind::Fire, 0, 0, Button::Fire, true},
  };
  for (const Case& c : cases) {
    touch.FingerDown(Finger(1), At(c.kind));
    input.BeginFrame();
    EXPECT_EQ(input.GetAxis(Axis::Horizontal), c.horizontal);
    EXPECT_EQ(input.GetAxis(Axis::Vertical), c.vertical);
    // Goes through all buttons, not just the expected one, so a control that also sets a
    // neighbour's button fails. Left and Right must set none, as they act through the axis alone.
    for (Button b : kAllButtons) EXPECT_EQ(input.GetButton(b), c.hasButton && b == c.button) << ButtonName(b);
    if (c.hasButton) {
      EXPECT_TRUE(input.GetButtonDown(c.button));
    }
    touch.FingerUp(Finger(1), At(c.kind));
    input.BeginFrame();
    for (Button b : kAllButtons) EXPECT_FALSE(input.GetButton(b));
    EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
    if (c.hasButton) {
      EXPECT_TRUE(input.GetButtonUp(c.button));
    }
  }
}

TEST_F(TouchControlsTest, TwoFingersOnTwoButtonsBothHold) {
  touch.FingerDown(Finger(1), At(TouchControlKind::Run));
  touch.FingerDown(Finger(2), At(TouchControlKind::Jump));
  input.BeginFrame();
  EXPECT_TRUE(input.GetButton(Button::Run));
  EXPECT_TRUE(input.GetButton(Button::Jump));
  // Lifting one finger must release only its own control; Run is still held by finger 1.
  touch.FingerUp(Finger(2), At(TouchControlKind::Jump));
  input.BeginFrame();
  EXPECT_TRUE(input.GetButton(Button::Run));
  EXPECT_TRUE(input.GetButtonUp(Button::Jump));
}

TEST_F(TouchControlsTest, SlidingFromOnePadToTheOtherReleasesTheFirst) {
  touch.FingerDown(Finger(1), At(TouchControlKind::Left));
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), -1);
  touch.FingerMove(Finger(1), At(TouchControlKind::Right));
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 1);
  int pressed = 0;
  // Adds up the pressed flags, so a first pad left marked as pressed would make the sum 2.
  for (const TouchControl& c : touch.Controls()) pressed += c.pressed;
  EXPECT_EQ(pressed, 1);

  // Down is both a button and the vertical axis, so sliding here must clear the horizontal axis
  // and give a fresh button press.
  touch.FingerMove(Finger(1), At(TouchControlKind::Down));
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
  EXPECT_TRUE(input.GetButtonDown(Button::Down));
  touch.FingerMove(Finger(1), {640, 100});  // off every control
  input.BeginFrame();
  EXPECT_TRUE(input.GetButtonUp(Button::Down));
  EXPECT_EQ(input.GetAxis(Axis::Vertical), 0);
}

TEST_F(TouchControlsTest, SlidingFromRunOntoJumpSwapsTheButtons) {
  touch.FingerDown(Finger(1), At(TouchControlKind::Run));
  input.BeginFrame();
  touch.FingerMove(Finger(1), At(TouchControlKind::Jump));
  input.BeginFrame();
  EXPECT_TRUE(input.GetButtonUp(Button::Run));
  EXPECT_TRUE(input.GetButtonDown(Button::Jump));
}

// Left gives -1 and Right gives 1, which sum to 0 within the touch source. Lifting the left finger
// leaves the right one's 1.
TEST_F(TouchControlsTest, BothSidesOfThePadCancelOut) {
  touch.FingerDown(Finger(1), At(TouchControlKind::Left));
  touch.FingerDown(Finger(2), At(TouchControlKind::Right));
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
  // The position given on lifting does not matter here: the finger's id decides which control is
  // let go.
  touch.FingerUp(Finger(1), {});
  input.BeginFrame();
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 1);
}

// Jump may go up only when the last finger leaves it, so the first lift must produce no release.
TEST_F(TouchControlsTest, TwoFingersOnOneControlHoldUntilBothLift) {
  touch.FingerDown(Finger(1), At(TouchControlKind::Jump));
  touch.FingerDown(Finger(2), At(TouchControlKind::Jump));
  touch.FingerUp(Finger(1), {});
  input.BeginFrame();
  EXPECT_TRUE(input.GetButton(Button::Jump));
  touch.FingerUp(Finger(2), {});
  input.BeginFrame();
  EXPECT_TRUE(input.GetButtonUp(Button::Jump));
}

// The role of a finger is settled when it lands. Finger 2 starts off the controls and stays the
// pointer even when it ends on Jump, and finger 1 keeps Run held all along.
TEST_F(TouchControlsTest, FingerOffTheControlsIsThePointerAndPressesNothing) {
  touch.FingerDown(Finger(1), At(TouchControlKind::Run));  // holding run...
  touch.FingerDown(Finger(2), {640, 80});                   // ...while tapping a HUD button
  input.BeginFrame();
  EXPECT_TRUE(input.Pointer().down);
  EXPECT_EQ(input.Pointer().position, Vec2(640, 80));
  touch.FingerMove(Finger(2), At(TouchControlKind::Jump));  // the pointer finger never presses a control
  touch.FingerUp(Finger(2), At(TouchControlKind::Jump));
  input.BeginFrame();
  EXPECT_TRUE(input.Pointer().up);
  EXPECT_FALSE(input.GetButton(Button::Jump));
  EXPECT_FALSE(input.GetButtonDown(Button::Jump));
  EXPECT_TRUE(input.GetButton(Button::Run));
}

// Finger 1 already is the pointer, so finger 2 has no role until it slides onto Fire, and its
// moves must leave the pointer at (640, 80).
TEST_F(TouchControlsTest, SecondFreeFingerIsNotThePointerButCanSlideOntoAControl) {
  touch.FingerDown(Finger(1), {640, 80});
  touch.FingerDown(Finger(2), {640, 300});
  touch.FingerMove(Finger(2), At(TouchControlKind::Fire));
  input.BeginFrame();
  EXPECT_TRUE(input.GetButton(Button::Fire));
  EXPECT_EQ(input.Pointer().position, Vec2(640, 80));
}

TEST_F(TouchControlsTest, HiddenControlsHitNothingAndHidingReleases) {
  touch.FingerDown(Finger(1), At(TouchControlKind::Jump));
  input.BeginFrame();
  // Hiding has to let go of what is held, or Jump would stay down with no control left to release
  // it.
  touch.SetShown(false);
  input.BeginFrame();
  EXPECT_TRUE(input.GetButtonUp(Button::Jump));
  EXPECT_FALSE(touch.ControlAt(At(TouchControlKind::Jump)).has_value());
  // The controls stay listed while hidden, so At still finds the place where Left would be drawn.
  touch.FingerDown(Finger(2), At(TouchControlKind::Left));  // hidden: a finger anywhere is the pointer
  input.BeginFrame();
  EXPECT_TRUE(input.Pointer().down);
  EXPECT_EQ(input.GetAxis(Axis::Horizontal), 0);
}

TEST_F(TouchControlsTest, ReleaseAllForgetsEveryFinger) {
  touch.FingerDown(Finger(1), At(TouchControlKind::Jump));
  touch.FingerDown(Finger(2), {640, 80});
  touch.ReleaseAll();
  input.BeginFrame();
  EXPECT_FALSE(input.GetButton(Button::Jump));
  // The pointer was pressed and released before the same latch, and its up edge is still reported.
  EXPECT_TRUE(input.Pointer().up);
  EXPECT_EQ(touch.FingerCount(), 0);
}

// Both fingers have number 0 and differ only by device. Were the device ignored, lifting the first
// would also affect the second.
TEST_F(TouchControlsTest, FingersOnDifferentDevicesAreDifferentFingers) {
  touch.FingerDown({1, 0}, At(TouchControlKind::Jump));
  touch.FingerDown({2, 0}, At(TouchControlKind::Run));
  touch.FingerUp({1, 0}, {});
  input.BeginFrame();
  EXPECT_FALSE(input.GetButton(Button::Jump));
  EXPECT_TRUE(input.GetButton(Button::Run));
}

// The last view is wider in shape than the others, so it catches a layout that fits only one
// aspect ratio.
TEST(TouchLayout, ScalesToTheViewAndStaysInsideIt) {
  for (Vec2 view : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{640, 360}, Vec2{1600, 720}}) {
    const auto controls = TouchLayout::Build(view);
    ASSERT_EQ(controls.size(), 6u);
    for (const TouchControl& c : controls) {
      EXPECT_GE(c.rect.x, 0);
      EXPECT_GE(c.rect.y, 0);
      EXPECT_LE(c.rect.x + c.rect.w, view.x);
      EXPECT_LE(c.rect.y + c.rect.h, view.y);
      EXPECT_GT(c.rect.y, view.y / 2) << "controls sit in the lower part of the view";
    }
    // j starts after i, so each pair is compared once and no control with itself.
    for (size_t i = 0; i < controls.size(); ++i)
      for (size_t j = i + 1; j < controls.size(); ++j) {
        const Rect &a = controls[i].rect, &b = controls[j].rect;
        // The comparisons are strict, so two rectangles that only share an edge do not count as
        // overlapping.
        const bool overlap = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        EXPECT_FALSE(overlap) << i << " " << j;
      }
  }
  const auto big = TouchLayout::Build({1920, 1080});
  // Both sides of this view are 1.5 times 1280 x 720, so a width of 150 becomes 225.
  EXPECT_FLOAT_EQ(big[0].rect.w, 150 * 1.5f);
}

TEST(TouchLayout, PadSidesAreLeftAndActionsRight) {
  const auto controls = TouchLayout::Build({1280, 720});
  for (const TouchControl& c : controls) {
    const bool pad = c.kind == TouchControlKind::Left || c.kind == TouchControlKind::Right || c.kind == TouchControlKind::Down;
    // 640 is the middle of the view: pad controls must have their centre left of it, and all
    // others must not.
    EXPECT_EQ(Centre(c.rect).x < 640, pad);
  }
}

// The area that catches a touch is larger than the drawn rectangle, so a thumb slightly off an
// edge control still hits it.
TEST(TouchLayout, EdgeControlsCatchTouchesBeyondTheView) {
  VirtualInput input;
  TouchControls touch(input, {1280, 720});
  touch.SetShown(true);
  EXPECT_EQ(touch.ControlAt({-30, 700}), TouchControlKind::Left);    // in a letterbox bar
  EXPECT_EQ(touch.ControlAt({1300, 650}), TouchControlKind::Jump);
  EXPECT_EQ(touch.ControlAt({20, 620}), TouchControlKind::Left);     // just short of the drawn rect
  // The middle of the view belongs to no control, so the enlarged areas must not reach that far.
  EXPECT_EQ(touch.ControlAt({640, 360}), std::nullopt);
}

}  // namespace
}  // namespace tr
