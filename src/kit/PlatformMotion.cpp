#include "kit/PlatformMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/SpriteRenderer.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "kit/FallDown.h"

namespace tr::kit {

void PlatformMotion::DeclareFields(FieldList<PlatformMotion>& f) {
  TR_ENUM(f, Mode, "PATH", "GRAVITY");
  TR_FIELD(f, Points);
  TR_FIELD(f, Speed);
  TR_FIELD(f, Loop);
  TR_FIELD(f, PauseAtPoints);
  TR_FIELD(f, FallDelay);
  TR_FIELD(f, FallGravity);
  TR_FIELD(f, MaxFallSpeed);
  TR_FIELD(f, KillHeight);
  TR_FIELD(f, FlipSprite);
}

// Start, not Awake: the spawner places the copy after its creation step.
void PlatformMotion::Start() {
  start_ = transform().position();
  if (!Points.empty()) transform().SetPosition(start_ + Vec3(Points[0]));
  target_ = Points.size() > 1 ? 1 : 0;
  if (FlipSprite) sprite_ = GetComponent<SpriteRenderer>();
  fall_ = GetComponent<FallDown>();
}

void PlatformMotion::FixedUpdate() {
  const float dt = scene().engine().time.deltaTime();
  if (Mode == MODE::GRAVITY) {
    Drop(dt);
    return;
  }
  if (fall_ && fall_->_isFalled) return;  // killed: it sinks instead
  const float x = transform().position().x;
  FollowPath(dt);
  if (SpriteRenderer* sprite = sprite_.Get()) {
    const float moved = transform().position().x - x;
    if (moved != 0) sprite->flipX = moved > 0;
  }
}

void PlatformMotion::FollowPath(float dt) {
  if (Points.size() < 2 || Speed <= 0) return;
  float left = Speed * dt;
  // A step longer than a whole round (a tiny path, a huge speed) skips the whole rounds.
  const float round = RoundLength();
  if (round <= 0) return;
  if (left > round) left = std::fmod(left, round);
  // Each pass reaches a point or stops between two; a whole round passes every point at
  // most twice. The cap only guards against rounding that would keep a remainder alive.
  const size_t cap = 2 * Points.size() + 2;
  size_t passes = 0;
  for (; left > 0 && passes < cap; ++passes) {
    if (pause_ > 0) {
      pause_ -= dt;
      return;
    }
    const Vec3 here = transform().position();
    const Vec3 goal = start_ + Vec3(Points[target_]);
    const Vec3 gap = goal - here;
    const float distance = std::sqrt(gap.x * gap.x + gap.y * gap.y);
    if (distance > left) {
      transform().SetPosition(here + gap * (left / distance));
      return;
    }
    transform().SetPosition(goal);
    left -= distance;
    pause_ = PauseAtPoints;
    const size_t last = Points.size() - 1;
    if (Loop) {
      target_ = target_ == last ? 0 : target_ + 1;
    } else {
      if (target_ == last) stepDirection_ = -1;
      if (target_ == 0) stepDirection_ = 1;
      target_ = static_cast<size_t>(static_cast<int>(target_) + stepDirection_);
    }
  }
  if (left > 0 && !capLogged_) {
    capLogged_ = true;
    Log::Warning("PlatformMotion on \"" + gameObject().Path() + "\": a step gave up after " + std::to_string(cap) +
                 " points with " + std::to_string(left) + " units still to go");
  }
}

float PlatformMotion::RoundLength() const {
  float length = 0;
  for (size_t i = 1; i < Points.size(); ++i) {
    const Vec2 d = Points[i] - Points[i - 1];
    length += std::sqrt(d.x * d.x + d.y * d.y);
  }
  if (!Loop) return 2 * length;
  const Vec2 home = Points.front() - Points.back();
  return length + std::sqrt(home.x * home.x + home.y * home.y);
}

bool PlatformMotion::PlayerOnTop() {
  const CharacterBehavior* player = player_.Get(scene());
  const CharacterController2D* c = player ? player->Controller() : nullptr;
  return c && c->State().IsGrounded() && c->State().StandingOn.Get() == &gameObject();
}

void PlatformMotion::Drop(float dt) {
  if (!falling_) {
    // Once stepped on it goes, even if the player jumps off again at once.
    if (standTime_ == 0 && !PlayerOnTop()) return;
    standTime_ += dt;
    if (standTime_ < FallDelay) return;
    falling_ = true;
  }
  fallSpeed_ = std::min(std::fabs(MaxFallSpeed), fallSpeed_ + std::fabs(FallGravity) * dt);
  transform().Translate({0, -fallSpeed_ * dt, 0});
  if (transform().position().y < KillHeight) gameObject().SetActive(false);
}

}  // namespace tr::kit
