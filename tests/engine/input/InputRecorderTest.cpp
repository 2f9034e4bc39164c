/*
 * Checks that a recorded input session, written out as script text and parsed back, drives a
 * second VirtualInput to the same readings as the first. Each step queues changes on the live
 * input, BeginFrame latches them, Record takes the latched frame, and a copy of the input is kept
 * for comparison. The replay keeps the same order, with ApplyFrame standing in for the step. A
 * second test pins down that frames without a change add no lines to the script.
 */
#include "engine/input/InputRecorder.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/input/ScriptedInput.h"

namespace tr {
namespace {

using Events = std::function<void(VirtualInput&)>;

// Compares the edges as well as the held state, since a tap inside one frame leaves held false and
// shows up only in down and up.
void ExpectSameFrame(const VirtualInput& a, const VirtualInput& b, int frame) {
  for (Button btn : kAllButtons) {
    EXPECT_EQ(a.GetButtonDown(btn), b.GetButtonDown(btn)) << ButtonName(btn) << " frame " << frame;
    EXPECT_EQ(a.GetButton(btn), b.GetButton(btn)) << ButtonName(btn) << " frame " << frame;
    EXPECT_EQ(a.GetButtonUp(btn), b.GetButtonUp(btn)) << ButtonName(btn) << " frame " << frame;
  }
  for (Axis ax : kAllAxes) EXPECT_EQ(a.GetAxis(ax), b.GetAxis(ax)) << AxisName(ax) << " frame " << frame;
  const PointerState &p = a.Pointer(), &q = b.Pointer();
  EXPECT_EQ(p.down, q.down) << "frame " << frame;
  EXPECT_EQ(p.up, q.up) << "frame " << frame;
  EXPECT_EQ(p.held, q.held) << "frame " << frame;
  // On other frames the two positions may differ without failing. The tolerance covers rounding: x
  // 1000 in a 1920 wide view is 666.67 in the script's 1280 wide view and must be scaled back.
  if (p.held || p.up) {
    EXPECT_NEAR(p.position.x, q.position.x, 1e-3) << "frame " << frame;
    EXPECT_NEAR(p.position.y, q.position.y, 1e-3) << "frame " << frame;
  }
}

// Plays the frames live while recording, then replays the recording (through its text,
// as --record and --input would) and expects every frame to read the same.
TEST(InputRecorder, ReplayReadsTheSameAsTheRecordedSession) {
  const Vec2 view{1920, 1080};
  const std::vector<Events> frames = {
      [](VirtualInput& in) { in.SetAxis(InputSource::Keyboard, Axis::Horizontal, 1); },
      [](VirtualInput& in) { in.SetButton(InputSource::Keyboard, Button::Jump, true); },
      [](VirtualInput&) {},
      [](VirtualInput& in) {  // release and press again within one frame
        // Jump enters this frame held and leaves it held, so only its edges tell the frame from a
        // quiet one.
        in.SetButton(InputSource::Keyboard, Button::Jump, false);
        in.SetButton(InputSource::Keyboard, Button::Jump, true);
      },
      [](VirtualInput& in) {  // release, press, release within one frame
        in.SetButton(InputSource::Keyboard, Button::Jump, false);
        in.SetButton(InputSource::Keyboard, Button::Jump, true);
        in.SetButton(InputSource::Keyboard, Button::Jump, false);
      },
      [](VirtualInput& in) {  // a tap, a press-release-press, and a stick value
        in.SetButton(InputSource::Touch, Button::Fire, true);
        in.SetButton(InputSource::Touch, Button::Fire, false);
        in.SetButton(InputSource::Touch, Button::Run, true);
        in.SetButton(InputSource::Touch, Button::Run, false);
        in.SetButton(InputSource::Touch, Button::Run, true);
        // Axis values are compared exactly, so the script text must carry enough digits to give
        // back the same float.
        in.SetAxis(InputSource::Gamepad, Axis::Vertical, -0.7318f);
      },
      [](VirtualInput& in) { in.PointerPress({960, 540}); },
      [](VirtualInput& in) { in.PointerMove({1000, 500}); },
      [](VirtualInput& in) { in.PointerRelease({1010, 505}); },
      [](VirtualInput& in) {  // a tap of the pointer inside one frame
        in.PointerPress({100, 100});
        in.PointerRelease({104, 100});
      },
      [](VirtualInput& in) { in.ReleaseSource(InputSource::Touch); },
      [](VirtualInput& in) { in.ReleaseSource(InputSource::Keyboard); in.ReleaseSource(InputSource::Gamepad); },
  };

  VirtualInput live;
  InputRecorder recorder;
  std::vector<VirtualInput> liveFrames;
  for (const Events& e : frames) {
    e(live);
    live.BeginFrame();
    // Record is given no frame number: its first call counts as frame 0, which is why the replay
    // below also starts at 0.
    recorder.Record(live, view);
    // A full copy, because live moves on with the next step while the comparison happens after the
    // whole session.
    liveFrames.push_back(live);
  }

  const InputScriptParse parsed = InputScript::Parse(recorder.Script().ToText());
  ASSERT_TRUE(parsed.Ok()) << parsed.Message("recording") << recorder.Script().ToText();
  ScriptedInput replay(parsed.script);
  VirtualInput again;
  for (int f = 0; f < static_cast<int>(frames.size()); ++f) {
    // The view must be the one given to Record, or the pointer positions would come back at
    // another scale.
    replay.ApplyFrame(f, again, view);
    again.BeginFrame();
    ExpectSameFrame(liveFrames[f], again, f);
  }
}

TEST(InputRecorder, QuietFramesWriteNothing) {
  VirtualInput in;
  InputRecorder recorder;
  in.SetButton(InputSource::Keyboard, Button::Run, true);
  for (int f = 0; f < 5; ++f) {
    in.BeginFrame();
    recorder.Record(in);
  }
  // Run stays held through all five frames, yet only the frame where it changed gives a line.
  EXPECT_EQ(recorder.Script().ToText(), "0 Run down\n");
}

}  // namespace
}  // namespace tr
