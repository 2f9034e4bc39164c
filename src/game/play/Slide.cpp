/*
 * Feeds a callback a fraction that grows to 1 over the given seconds, stopping early when it
 * returns false.
 */
#include "game/play/Slide.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace tr::game {

Routine Slide(const Time& clock, float seconds, std::function<bool(float)> at) {
  const float rate = seconds > 0 ? 1.0f / seconds : 0;
  float i = 0;
  while (i < 1) {
    // Without a positive duration, the first call already gets 1.
    i = rate > 0 ? i + clock.deltaTime() * rate : 1;
    if (!at(std::min(i, 1.0f))) co_return;
    co_await NextFrame();
  }
}

}  // namespace tr::game
