#include "engine/core/Slide.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tr {

namespace {
// Frame times summed in floats land a hair short: 60 frames of 1/60 s give 0.9999998 of a
// one-second slide, which must count as there (and not take a 61st frame).
constexpr float kArrivalSlack = 1e-5f;
}  // namespace

Routine Slide(const Time& clock, float seconds, std::function<bool(float)> at) {
  const float rate = seconds > 0 ? 1.0f / seconds : 0;
  float i = 0;
  while (true) {
    // By the frame's time even when started inside a physics step (a block hit there);
    // started between frames (a creation step) it stands at its start until the next one.
    const float frame = clock.insideFrame() ? clock.frameDeltaTime() : 0;
    i = rate > 0 ? i + frame * rate : 1;
    if (i >= 1 - kArrivalSlack) i = 1;
    if (!at(std::min(i, 1.0f))) co_return;
    if (i >= 1) co_return;
    co_await NextFrame();
  }
}

}  // namespace tr
