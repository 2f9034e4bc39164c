/*
 * Checks the largest centred 16:9 view inside a window and the mapping of window pixels into it. A
 * table of window shapes fixes the rounding and the degenerate sizes, and a separate test follows
 * points across the edges of one view.
 */
#include <gtest/gtest.h>

#include "app/frontend/Letterbox.h"

namespace tr::frontend {
namespace {

struct LetterboxCase {
  int outW, outH;
  ViewRect expected;
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, FitsTheLargestCentred16By9View) {
  const LetterboxCase& c = GetParam();
  EXPECT_EQ(Letterbox(c.outW, c.outH), c.expected);
}

// Halves round down: 1000 wide gives a height of 562.5, so 562, and bars of (720 - 562) / 2 = 79.
// In the portrait case 437.5 becomes 437.
INSTANTIATE_TEST_SUITE_P(Shapes, LetterboxTest,
                         ::testing::Values(LetterboxCase{1280, 720, {0, 0, 1280, 720}},    // exact
                                           LetterboxCase{1920, 1080, {0, 0, 1920, 1080}},  // exact, larger
                                           LetterboxCase{1000, 720, {0, 79, 1000, 562}},   // taller: bars top/bottom
                                           LetterboxCase{2400, 1080, {240, 0, 1920, 1080}},  // phone: bars left/right
                                           LetterboxCase{720, 1280, {0, 437, 720, 405}},   // portrait
                                           LetterboxCase{1, 1, {0, 0, 1, 1}},              // never empty
                                           LetterboxCase{0, 720, {0, 0, 0, 0}},            // minimised window
                                           LetterboxCase{-5, 10, {0, 0, 0, 0}}));

TEST(LetterboxMapping, WindowPixelsMapIntoTheViewAndBarsFallOutside) {
  ViewRect v = Letterbox(2400, 1080);  // 240 px bars left and right
  EXPECT_EQ(WindowToView(v, {240, 0}), Vec2(0, 0));
  EXPECT_EQ(WindowToView(v, {1200, 540}), Vec2(960, 540));
  EXPECT_TRUE(ViewContains(v, {240, 0}));
  // The last pixel inside: 240 + 1920 = 2160 is already outside.
  EXPECT_TRUE(ViewContains(v, {2159, 1079}));
  EXPECT_FALSE(ViewContains(v, {239, 500}));   // left bar
  EXPECT_FALSE(ViewContains(v, {2160, 500}));  // right bar
  // Points in a bar are not clamped: 100 - 240 is negative.
  EXPECT_LT(WindowToView(v, {100, 10}).x, 0);
}

}  // namespace
}  // namespace tr::frontend
