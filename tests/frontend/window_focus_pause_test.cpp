#include <gtest/gtest.h>

#include "app/frontend/FocusPause.h"
#include "app/frontend/FramePacer.h"

namespace tr::frontend {
namespace {

TEST(FocusPause, PausesOnLossAndRestoresTheOldScaleOnReturn) {
  FocusPause p;
  EXPECT_EQ(p.OnFocusLost(0.5f), 0.0f);
  EXPECT_TRUE(p.Paused());
  EXPECT_EQ(p.OnFocusLost(0.0f), std::nullopt);  // background event right after focus lost
  EXPECT_EQ(p.OnFocusGained(0.0f), 0.5f);
  EXPECT_FALSE(p.Paused());
  EXPECT_EQ(p.OnFocusGained(1.0f), std::nullopt);  // a second gain does nothing
}

TEST(FocusPause, AGameThatHadPausedItselfStaysPaused) {
  FocusPause p;
  EXPECT_EQ(p.OnFocusLost(0.0f), std::nullopt);  // the pause panel was open
  EXPECT_EQ(p.OnFocusGained(0.0f), std::nullopt);
}

TEST(FocusPause, AScaleSetWhileAwayIsKept) {
  FocusPause p;
  EXPECT_EQ(p.OnFocusLost(1.0f), 0.0f);
  EXPECT_EQ(p.OnFocusGained(1.0f), std::nullopt);  // something resumed the game meanwhile
}

TEST(FramePacer, WaitsOutTheRestOfEachPeriod) {
  FramePacer f(50);  // 20 ms
  EXPECT_NEAR(f.WaitAfterFrame(0.000), 0.020, 1e-9);
  EXPECT_NEAR(f.WaitAfterFrame(0.025), 0.015, 1e-9);  // frame 2 took 5 ms after waking
  EXPECT_NEAR(f.WaitAfterFrame(0.050), 0.010, 1e-9);
}

TEST(FramePacer, ALongStallStartsAFreshScheduleInsteadOfRushing) {
  FramePacer f(50);
  f.WaitAfterFrame(0.0);
  EXPECT_EQ(f.WaitAfterFrame(1.0), 0.0);             // one second stall
  EXPECT_NEAR(f.WaitAfterFrame(1.001), 0.019, 1e-9);  // next frame paced from the stall
}

TEST(FramePacer, NoRateMeansNoWait) {
  FramePacer f(0);
  EXPECT_EQ(f.WaitAfterFrame(0.0), 0.0);
  EXPECT_EQ(f.WaitAfterFrame(0.001), 0.0);
}

}  // namespace
}  // namespace tr::frontend
