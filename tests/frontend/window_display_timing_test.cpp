// The window's frame time from the display's refresh rate: vsync'd frames measured close
// to whole display periods count as exactly those, anything else as measured.
#include <gtest/gtest.h>

#include "app/frontend/DisplayTiming.h"

namespace tr::frontend {
namespace {

TEST(DisplayTiming, VsyncedFramesCountAsWholeDisplayPeriods) {
  struct Case {
    int hz;
    bool vsync;
    double measured, expected;
  };
  const Case cases[] = {
      {60, true, 0.0163, 1.0 / 60},    // jitter around one period
      {60, true, 0.0171, 1.0 / 60},
      {120, true, 0.0081, 1.0 / 120},
      {144, true, 0.0072, 1.0 / 144},
      {90, true, 0.0109, 1.0 / 90},
      {144, true, 0.0140, 2.0 / 144},  // a missed present: two periods
      {60, true, 0.0668, 4.0 / 60},
      {60, true, 0.0835, 0.0835},      // a stall past four periods: as measured
      {60, true, 0.0250, 0.0250},      // halfway between one and two periods
      {60, true, 0.0010, 0.0010},      // presents that do not wait
      {60, false, 0.0163, 0.0163},     // no vsync: the pacer's sleep, as measured
      {0, true, 0.0163, 0.0163},       // no known rate
      {-5, true, 0.0163, 0.0163},
      {60, true, 0.0, 0.0},
      {60, true, -0.01, -0.01},
  };
  for (const Case& c : cases) {
    DisplayTiming t;
    t.SetRefreshRate(c.hz);
    EXPECT_DOUBLE_EQ(t.FrameSeconds(c.measured, c.vsync), c.expected)
        << c.hz << " Hz, vsync " << c.vsync << ", measured " << c.measured;
  }
}

}  // namespace
}  // namespace tr::frontend
