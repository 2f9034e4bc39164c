/*
 * Covers the text form of scripted input and its playback. InputScript::Parse turns lines into a
 * list of changes ordered by frame and collects an error for each bad line instead of stopping at
 * the first. ScriptedInput then walks that list: ApplyFrame pushes the changes that are due into a
 * VirtualInput, and BeginFrame must follow before they can be read. Pointer positions are written
 * for a 1280 x 720 view and scaled to the view passed to ApplyFrame.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include "engine/input/ScriptedInput.h"
#include "support/common/TestPaths.h"

namespace tr {
namespace {

// The text mixes indentation, tabs, repeated spaces, a trailing comment, a CRLF ending and a blank
// line, none of which may change what is read.
TEST(InputScriptParse, ReadsEveryKindOfLine) {
  const auto r = InputScript::Parse(
      "# a run and a jump\n"
      "0 Horizontal 1\n"
      "  10\tJump   down   # trailing comment\n"
      "12 Jump up\r\n"
      "\n"
      "20 Vertical -0.5\n"
      "30 pointer down 640 360\n"
      "31 pointer move 700.5 360\n"
      "32 pointer up\n");
  ASSERT_TRUE(r.Ok()) << r.Message("t");
  const auto& c = r.script.Changes();
  // Nine lines give seven changes, as the comment line and the blank line produce none. The size
  // is asserted so that the indexing below stays in range.
  ASSERT_EQ(c.size(), 7u);
  EXPECT_EQ(c[0].kind, InputChange::Kind::Axis);
  EXPECT_EQ(c[0].axis, Axis::Horizontal);
  EXPECT_EQ(c[0].value, 1);
  EXPECT_EQ(c[1].frame, 10);
  EXPECT_EQ(c[1].button, Button::Jump);
  EXPECT_TRUE(c[1].down);
  EXPECT_EQ(c[1].line, 3);
  EXPECT_FALSE(c[2].down);
  EXPECT_EQ(c[3].value, -0.5f);
  EXPECT_EQ(c[4].kind, InputChange::Kind::PointerDown);
  EXPECT_EQ(c[4].position, Vec2(640, 360));
  EXPECT_EQ(c[5].position, Vec2(700.5f, 360));
  EXPECT_EQ(c[6].kind, InputChange::Kind::PointerUp);
}

// Each case puts one bad line between good ones, so it proves both that the error is found and
// that it spoils nothing around it.
TEST(InputScriptParse, BadLinesAreReportedWithTheirLineNumber) {
  struct Case {
    const char* line;
    const char* expected;  // a part of the message
  };
  const Case cases[] = {
      {"10 Jump", "expected FRAME NAME VALUE"},
      {"x Jump down", "frame 'x' is not a whole number"},
      {"-1 Jump down", "frame '-1'"},
      {"1.5 Jump down", "frame '1.5'"},
      {"99999999999999999999 Jump down", "not a whole number"},
      {"1 Jmp down", "unknown input 'Jmp'"},
      {"1 jump down", "did you mean 'Jump'"},
      {"1 horizontal 1", "did you mean 'Horizontal'"},
      {"1 Jump pressed", "must be down or up"},
      {"1 Jump down now", "found 4 fields"},
      {"1 Horizontal left", "is not a number"},
      {"1 Horizontal 1.5", "outside -1..1"},
      {"1 Vertical nan", "is not a number"},
      {"1 Vertical inf", "is not a number"},
      {"1 pointer tap 3 4", "must be down, move or up"},
      {"1 pointer down 3", "needs X Y"},
      {"1 pointer down a b", "is not two numbers"},
      {"1 pointer down 1281 10", "outside the 1280 x 720 view"},
      {"1 pointer up 3 4", "takes no position"},
  };
  for (const Case& c : cases) {
    const std::string text = std::string("0 Run down\n# fine\n") + c.line + "\n5 Run up\n";
    const auto r = InputScript::Parse(text);
    ASSERT_EQ(r.errors.size(), 1u) << c.line;
    EXPECT_EQ(r.errors[0].line, 3) << c.line;
    EXPECT_NE(r.errors[0].message.find(c.expected), std::string::npos) << c.line << " -> " << r.errors[0].message;
    EXPECT_EQ(r.script.Changes().size(), 2u) << "good lines are kept";
    // rfind with start position 0 can only match at the very beginning, so this tests that the
    // message starts with the file name and line.
    EXPECT_EQ(r.Message("run.txt").rfind("run.txt:3: ", 0), 0u) << r.Message("run.txt");
  }
}

TEST(InputScriptParse, EveryBadLineIsReported) {
  const auto r = InputScript::Parse("1 A down\n2 B down\n3 Jump down\n");
  // A and B are not known inputs, while the third line is good and adds no error.
  ASSERT_EQ(r.errors.size(), 2u);
  EXPECT_EQ(r.errors[0].line, 1);
  EXPECT_EQ(r.errors[1].line, 2);
}

TEST(InputScriptParse, MissingFileIsAnError) {
  const auto r = InputScript::LoadFile("/nonexistent/dir/input.txt");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].line, 0);
  EXPECT_EQ(r.Message("/nonexistent/dir/input.txt"), "/nonexistent/dir/input.txt: cannot open the input script\n");
  EXPECT_FALSE(InputScript::LoadFile(tr::test::SourceAssets().string()).Ok()) << "a folder is no script";
}

TEST(InputScript, LinesOutOfOrderAreSortedByFrameKeepingSameFrameOrder) {
  const auto r = InputScript::Parse("20 Jump up\n5 Jump down\n5 Jump up\n5 Run down\n");
  ASSERT_TRUE(r.Ok());
  const auto& c = r.script.Changes();
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].line, 3);
  EXPECT_EQ(c[2].line, 4);
  EXPECT_EQ(c[3].line, 1);
}

// The input is already in the form ToText writes, with single spaces, frames in order and short
// numbers, so the output can be compared character by character.
TEST(InputScript, TextRoundTrips) {
  const char* text =
      "0 Horizontal -0.25\n"
      "3 Fire down\n"
      "3 Fire up\n"
      "7 pointer down 12.5 700\n"
      "8 pointer move 13 701\n"
      "9 pointer up\n";
  const auto r = InputScript::Parse(text);
  ASSERT_TRUE(r.Ok());
  EXPECT_EQ(r.script.ToText(), text);
}

// The table lists what each of seven frames must read. Horizontal is set at frame 0 and keeps its
// value with no further lines until frame 6 sets it back to 0.
TEST(ScriptedInput, StatesHoldUntilChangedAndSameFrameTapsCountOnce) {
  auto r = InputScript::Parse("0 Horizontal 1\n2 Jump down\n2 Jump up\n4 Run down\n6 Horizontal 0\n6 Run up\n");
  ASSERT_TRUE(r.Ok());
  ScriptedInput script(r.script);
  VirtualInput in;
  struct Expect {
    float horizontal;
    bool jumpDown, jumpHeld, jumpUp, run;
  };
  const Expect frames[] = {
      {1, false, false, false, false},  // 0
      {1, false, false, false, false},  // 1
      {1, true, false, true, false},    // 2: tap
      {1, false, false, false, false},  // 3
      {1, false, false, false, true},   // 4
      {1, false, false, false, true},   // 5
      {0, false, false, false, false},  // 6
  };
  for (int f = 0; f < 7; ++f) {
    script.ApplyFrame(f, in);
    // Changes applied for frame f become readable only after this latch, so the checks must come
    // after it.
    in.BeginFrame();
    const Expect& e = frames[f];
    EXPECT_EQ(in.GetAxis(Axis::Horizontal), e.horizontal) << "frame " << f;
    EXPECT_EQ(in.GetButtonDown(Button::Jump), e.jumpDown) << "frame " << f;
    EXPECT_EQ(in.GetButton(Button::Jump), e.jumpHeld) << "frame " << f;
    EXPECT_EQ(in.GetButtonUp(Button::Jump), e.jumpUp) << "frame " << f;
    EXPECT_EQ(in.GetButton(Button::Run), e.run) << "frame " << f;
  }
  // The last change is due at frame 6, which the loop has just applied, so nothing is left to
  // play.
  EXPECT_TRUE(script.Finished());
}

TEST(ScriptedInput, SkippedFramesStillApplyTheirChanges) {
  auto r = InputScript::Parse("3 Fire down\n");
  ScriptedInput script(r.script);
  VirtualInput in;
  // Frame 3 was never applied on its own. ApplyFrame takes everything due up to the given frame,
  // so a jump in the frame count loses no press.
  script.ApplyFrame(10, in);
  in.BeginFrame();
  EXPECT_TRUE(in.GetButtonDown(Button::Fire));
}

TEST(ScriptedInput, PointerIsScaledToTheView) {
  // Frame 1 moves and releases at once. The up line has no position of its own, so the release
  // happens where the move left the pointer.
  auto r = InputScript::Parse("0 pointer down 640 360\n1 pointer move 1280 0\n1 pointer up\n");
  ScriptedInput script(r.script);
  VirtualInput in;
  script.ApplyFrame(0, in, {1920, 1080});
  in.BeginFrame();
  EXPECT_TRUE(in.Pointer().down);
  // 1920 / 1280 and 1080 / 720 are both 1.5, so (640, 360) becomes (960, 540).
  EXPECT_EQ(in.Pointer().position, Vec2(960, 540));
  script.ApplyFrame(1, in, {1920, 1080});
  in.BeginFrame();
  EXPECT_TRUE(in.Pointer().up);
  EXPECT_EQ(in.Pointer().position, Vec2(1920, 0));
}

}  // namespace
}  // namespace tr
