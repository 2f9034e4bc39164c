/*
 * Checks the values given to the game clock and works out how far it is into the next physics
 * step.
 */
#include "engine/core/Time.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace tr {

void Time::SetFixedDeltaTime(float seconds) {
  // Written as a negation so that NaN is refused too.
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Log::Error("fixed step length must be a positive number of seconds, not " + std::to_string(seconds));
    return;
  }
  fixedDeltaTime_ = seconds;
}

float Time::fixedStepFraction() const {
  // With 0.005 s accumulated and a 0.02 s step the share is 0.25. The clamp covers a step length
  // shortened in between.
  const double share = accumulator_ / fixedDeltaTime_;
  return static_cast<float>(share < 0 ? 0 : share > 1 ? 1 : share);
}

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0) || !std::isfinite(scale)) {
    Log::Error("time scale must be 0 or more, not " + std::to_string(scale));
    return;
  }
  timeScale_ = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
  if (!(seconds > 0) || !std::isfinite(seconds)) {
    Log::Error("maximum frame time must be a positive number of seconds, not " + std::to_string(seconds));
    return;
  }
  maximumDeltaTime_ = seconds;
}

}  // namespace tr
