#pragma once
// A critically damped spring that eases a value towards a moving target without
// overshooting it: the camera's follow. `velocity` is the spring's state, carried from
// call to call; `smoothTime` is roughly the time to close most of the gap.
#include <limits>

#include "engine/math/Vec.h"

namespace tr::game {

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = std::numeric_limits<float>::infinity());

}  // namespace tr::game
