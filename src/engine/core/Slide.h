#pragma once
// The one timed slide of the game: a fraction that grows by frame time / `seconds` every
// frame, clamped at 1, so the last frame lands the mover exactly on its end point. It runs
// on game time: at time scale 0 it stands still. The banner halves, the finish flag and the
// kit's ObjectMover (blocks, coins and items out of blocks) are all moved by it.
#include <functional>

#include "engine/core/Routine.h"
#include "engine/math/Vec.h"

namespace tr {

class Time;

// Runs `at(fraction)` once a frame, the first time at once, until the fraction reaches 1,
// reading the frame time of `clock` (the clock of the scene whose routine it is). `at`
// returns false when what it moves is gone, which ends the slide. A slide of 0 or fewer
// seconds lands at once. The slide ends in the frame it lands, without waiting.
Routine Slide(const Time& clock, float seconds, std::function<bool(float)> at);

inline Vec3 Blend(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec2 Blend(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace tr
