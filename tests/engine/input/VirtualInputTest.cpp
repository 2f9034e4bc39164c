/*
 * Tests the input state that gameplay reads. Sources such as keyboard, touch or gamepad write
 * button and axis changes at any time, and BeginFrame latches them into the down, held and up
 * readings that stay fixed until the next call. Each source is kept apart: a button is held while
 * at least one source holds it, and an axis takes the value of largest magnitude. The pointer
 * follows the same latching, and the last test shows how an Engine is given an input for a limited
 * scope.
 */
#include "engine/input/VirtualInput.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace tr {
namespace {

// What a button must read in one frame; written as {down, held, up} in the tests below.
struct Edges {
  bool down, held, up;
};

void ExpectEdges(const VirtualInput& in, Button b, Edges e) {
  EXPECT_EQ(in.GetButtonDown(b), e.down);
  EXPECT_EQ(in.GetButton(b), e.held);
  EXPECT_EQ(in.GetButtonUp(b), e.up);
}

// Each edge lasts exactly one frame: down in the first frame of the press, up in the first after
// the release.
TEST(VirtualInputButtons, PressHoldReleaseOverFrames) {
  VirtualInput in;
  in.SetButton(InputSource::Keyboard, Button::Jump, true);
  in.BeginFrame();
  ExpectEdges(in, Button::Jump, {true, true, false});
  in.BeginFrame();
  ExpectEdges(in, Button::Jump, {false, true, false});
  in.SetButton(InputSource::Keyboard, Button::Jump, false);
  in.BeginFrame();
  ExpectEdges(in, Button::Jump, {false, false, true});
  in.BeginFrame();
  ExpectEdges(in, Button::Jump, {false, false, false});
}

TEST(VirtualInputButtons, PressAndReleaseBetweenTwoFramesCountOnceEach) {
  VirtualInput in;
  in.BeginFrame();
  in.SetButton(InputSource::Touch, Button::Fire, true);
  in.SetButton(InputSource::Touch, Button::Fire, false);
  in.BeginFrame();
  // Held is already false, but both edges are kept, so a tap shorter than a frame is not lost to
  // code that polls once a frame.
  ExpectEdges(in, Button::Fire, {true, false, true});
  in.BeginFrame();
  ExpectEdges(in, Button::Fire, {false, false, false});
}

TEST(VirtualInputButtons, ReleaseAndPressAgainBetweenFramesStaysHeld) {
  VirtualInput in;
  in.SetButton(InputSource::Keyboard, Button::Run, true);
  in.BeginFrame();
  in.SetButton(InputSource::Keyboard, Button::Run, false);
  in.SetButton(InputSource::Keyboard, Button::Run, true);
  in.BeginFrame();
  // All three are true at once. The button ends held as it began, and the edges record that it was
  // let go and pressed again in between.
  ExpectEdges(in, Button::Run, {true, true, true});
}

// Edges follow the combined state, not the single source: down comes with the first source to
// press and up with the last to let go.
TEST(VirtualInputButtons, HeldWhileAnySourceHoldsIt) {
  VirtualInput in;
  in.SetButton(InputSource::Keyboard, Button::Run, true);
  in.BeginFrame();
  in.SetButton(InputSource::Touch, Button::Run, true);  // second source: no new press
  in.BeginFrame();
  ExpectEdges(in, Button::Run, {false, true, false});
  in.SetButton(InputSource::Keyboard, Button::Run, false);  // touch still holds it
  in.BeginFrame();
  ExpectEdges(in, Button::Run, {false, true, false});
  in.SetButton(InputSource::Touch, Button::Run, false);
  in.BeginFrame();
  ExpectEdges(in, Button::Run, {false, false, true});
}

// Clears the buttons and axes of one source at once. Fire is held by the keyboard and must survive
// the release of the gamepad.
TEST(VirtualInputButtons, ReleaseSourceLetsGoOfEverythingItHeld) {
  VirtualInput in;
  in.SetButton(InputSource::Gamepad, Button::Jump, true);
  in.SetButton(InputSource::Keyboard, Button::Fire, true);
  in.SetAxis(InputSource::Gamepad, Axis::Horizontal, 0.8f);
  in.BeginFrame();
  in.ReleaseSource(InputSource::Gamepad);
  in.BeginFrame();
  ExpectEdges(in, Button::Jump, {false, false, true});
  ExpectEdges(in, Button::Fire, {false, true, false});
  EXPECT_EQ(in.GetAxis(Axis::Horizontal), 0);
}

TEST(VirtualInputButtons, ButtonsAreIndependent) {
  VirtualInput in;
  in.SetButton(InputSource::Keyboard, Button::Down, true);
  in.BeginFrame();
  for (Button b : {Button::Jump, Button::Run, Button::Fire}) ExpectEdges(in, b, {false, false, false});
  ExpectEdges(in, Button::Down, {true, true, false});
}

// Only the size decides and the sign is kept: -1 beats 0.4, and 0.5 beats -0.3. The values are not
// added up.
TEST(VirtualInputAxes, LargestMagnitudeAcrossSourcesWins) {
  struct Case {
    float keyboard, gamepad, touch, script, expected;
  };
  const Case cases[] = {
      {0, 0.4f, 0, 0, 0.4f},
      {-1, 0.4f, 0, 0, -1},
      {0, -0.3f, 0, 0.5f, 0.5f},
      {1, 0, -1, 0, 1},  // a tie: the earlier source wins
      {0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    VirtualInput in;
    in.SetAxis(InputSource::Keyboard, Axis::Vertical, c.keyboard);
    in.SetAxis(InputSource::Gamepad, Axis::Vertical, c.gamepad);
    in.SetAxis(InputSource::Touch, Axis::Vertical, c.touch);
    in.SetAxis(InputSource::Script, Axis::Vertical, c.script);
    in.BeginFrame();
    EXPECT_FLOAT_EQ(in.GetAxis(Axis::Vertical), c.expected) << c.keyboard << " " << c.gamepad << " " << c.touch;
    EXPECT_EQ(in.GetAxis(Axis::Horizontal), 0);
  }
}

// An out-of-range 3 is cut to 1. NaN must not get through, since it compares false with everything
// and would upset the choice between sources.
TEST(VirtualInputAxes, ValuesAreClampedAndNonFiniteIsZero) {
  VirtualInput in;
  in.SetAxis(InputSource::Script, Axis::Horizontal, 3);
  in.SetAxis(InputSource::Script, Axis::Vertical, std::numeric_limits<float>::quiet_NaN());
  in.BeginFrame();
  EXPECT_EQ(in.GetAxis(Axis::Horizontal), 1);
  EXPECT_EQ(in.GetAxis(Axis::Vertical), 0);
}

TEST(VirtualInputAxes, ReadsTheLatchedValueUntilTheNextFrame) {
  VirtualInput in;
  in.SetAxis(InputSource::Keyboard, Axis::Horizontal, -1);
  // Set but not yet latched, so the reading is still the initial 0.
  EXPECT_EQ(in.GetAxis(Axis::Horizontal), 0);
  in.BeginFrame();
  in.SetAxis(InputSource::Keyboard, Axis::Horizontal, 0);
  // The source is already back at 0, but within this frame every reader must see the same -1.
  EXPECT_EQ(in.GetAxis(Axis::Horizontal), -1);
}

TEST(VirtualInputNames, NamesReadTheSameStateAsEnums) {
  VirtualInput in;
  in.SetButton(InputSource::Keyboard, Button::Jump, true);
  in.SetAxis(InputSource::Keyboard, Axis::Horizontal, 1);
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonDown("Jump"));
  EXPECT_TRUE(in.GetButton("Jump"));
  EXPECT_FALSE(in.GetButtonUp("Jump"));
  EXPECT_FALSE(in.GetButton("Run"));
  EXPECT_EQ(in.GetAxis("Horizontal"), 1);
  EXPECT_EQ(in.GetAxis("Vertical"), 0);
}

// Names are case sensitive, and button and axis names are separate sets: "Horizontal" is no button
// and "Jump" is no axis. Throwing makes a misspelt name show up instead of reading as never
// pressed.
TEST(VirtualInputNames, UnknownNamesThrow) {
  VirtualInput in;
  EXPECT_THROW(in.GetButton("jump"), std::invalid_argument);
  EXPECT_THROW(in.GetButtonDown("Horizontal"), std::invalid_argument);
  EXPECT_THROW(in.GetAxis("Jump"), std::invalid_argument);
}

// downPosition keeps where the press began while position follows to the release, so a reader can
// tell a tap from a drag even when both edges fall in one frame.
TEST(VirtualInputPointer, TapBetweenFramesReadsDownAndUp) {
  VirtualInput in;
  in.PointerPress({100, 200});
  in.PointerRelease({104, 202});
  in.BeginFrame();
  const PointerState& p = in.Pointer();
  EXPECT_TRUE(p.down);
  EXPECT_TRUE(p.up);
  EXPECT_FALSE(p.held);
  EXPECT_EQ(p.downPosition, Vec2(100, 200));
  EXPECT_EQ(p.position, Vec2(104, 202));
  in.BeginFrame();
  EXPECT_FALSE(in.Pointer().down);
  EXPECT_FALSE(in.Pointer().up);
}

TEST(VirtualInputPointer, DragAndStrayEdgesAreIgnored) {
  VirtualInput in;
  // Had this counted, the next frame would report an up edge for a press that never happened.
  in.PointerRelease({1, 1});  // not held: no edge
  in.PointerPress({10, 10});
  in.BeginFrame();
  EXPECT_TRUE(in.Pointer().down);
  in.PointerPress({20, 10});  // already held: only moves
  in.PointerMove({30, 10});
  in.BeginFrame();
  EXPECT_FALSE(in.Pointer().down);
  EXPECT_TRUE(in.Pointer().held);
  EXPECT_EQ(in.Pointer().position, Vec2(30, 10));
  // The second press did not restart the drag: its start is still where the first press landed.
  EXPECT_EQ(in.Pointer().downPosition, Vec2(10, 10));
}

TEST(VirtualInputPointer, WorldPositionUsesTheGivenMapping) {
  VirtualInput in;
  in.PointerPress({640, 360});
  in.BeginFrame();
  // The caller supplies the conversion from view to world. This one divides by 64 and flips y, so
  // (640, 360) gives (10, -5.625).
  const Vec2 world = in.PointerWorldPosition([](Vec2 p) { return Vec2{p.x / 64, -p.y / 64}; });
  EXPECT_EQ(world, Vec2(10, -5.625f));
}

// Use works by scope: it installs an input on one engine, and its destructor puts back whatever
// was installed before, so nested uses must end in reverse order.
TEST(InputOfEngine, UseInstallsAndRestoresPerEngine) {
  Engine engine, other;
  VirtualInput outer, inner;
  // With nothing installed the engine still returns a usable input, which reads as nothing
  // pressed.
  VirtualInput& idle = Input::Of(engine);
  EXPECT_NE(&Input::Of(other), &idle) << "each engine has its own idle input";
  {
    Input::Use a(engine, outer);
    EXPECT_EQ(&Input::Of(engine), &outer);
    {
      Input::Use b(engine, inner);
      EXPECT_EQ(&Input::Of(engine), &inner);
      EXPECT_NE(&Input::Of(other), &inner) << "installed on one engine only";
    }
    EXPECT_EQ(&Input::Of(engine), &outer);
  }
  EXPECT_EQ(&Input::Of(engine), &idle);
  EXPECT_FALSE(idle.GetButton(Button::Jump));
}

}  // namespace
}  // namespace tr
