#include "game/play/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace tr::game {

namespace {
float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime, float maxSpeed) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * deltaTime;
  // A cheap, accurate stand-in for exp(-x) over the range a frame can give.
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vec3 change = current - target;
  const Vec3 wanted = target;
  const float maxChange = maxSpeed * smoothTime;
  const float length = std::sqrt(Dot(change, change));
  if (std::isfinite(maxChange) && length > maxChange && length > 0) change = change * (maxChange / length);
  target = current - change;

  const Vec3 temp = (velocity + change * omega) * deltaTime;
  velocity = (velocity - temp * omega) * decay;
  Vec3 out = target + (change + temp) * decay;

  // The series above can step past the target on a long step; never overshoot.
  if (Dot(wanted - current, out - wanted) > 0) {
    out = wanted;
    velocity = {};
  }
  return out;
}

}  // namespace tr::game
