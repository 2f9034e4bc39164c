/*
 * Snaps a measured frame time to a whole number of display periods when it lies close enough to
 * one.
 */
#include "app/frontend/DisplayTiming.h"

#include <cmath>

namespace tr::frontend {

double DisplayTiming::FrameSeconds(double measured, bool vsync) const {
  // Written as !(measured > 0) so that NaN is passed through as well.
  if (!vsync || refreshRate_ <= 0 || !(measured > 0)) return measured;
  const double period = 1.0 / refreshRate_;
  // At 60 Hz, 0.0172 s is 1.032 periods: it rounds to 1, is 0.032 off and becomes 1/60 s.
  const double periods = std::round(measured / period);
  if (periods < 1 || periods > kMaxPeriods) return measured;
  if (std::fabs(measured - periods * period) > kTolerance * period) return measured;
  return periods * period;
}

}  // namespace tr::frontend
