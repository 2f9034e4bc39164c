#include "kit/CharacterController2D.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "kit/KitNames.h"
#include "kit/SurfaceFriction.h"

namespace tr::kit {

namespace {

constexpr float kDegrees = 57.29577951308232f;

float Sign(float v) { return v < 0 ? -1.f : 1.f; }

// Angle between a surface normal and straight up, in degrees: 0 for flat ground, 90 for a wall.
float SurfaceAngle(Vec2 normal) { return std::acos(std::clamp(std::fabs(normal.y), 0.f, 1.f)) * kDegrees; }

bool SameAngle(float a, float b) { return std::fabs(a - b) < 0.5f; }

// Evenly spaced positions from a to b (both included), at most kRaySpacing apart.
int RayCount(float length) {
  return std::max(2, static_cast<int>(std::ceil(length / CharacterController2D::kRaySpacing)) + 1);
}

}  // namespace

void CharacterController2D::DeclareFields(FieldList<CharacterController2D>& f) {
  TR_FIELD(f, DefaultParameters);
  TR_FIELD(f, PlatformMask);
}

LayerMask CharacterController2D::DefaultPlatformMask() {
  Engine& engine = Engine::Current();
  return KitNames::Mask(engine, KitNames::Of(engine).platformLayers);
}

void CharacterController2D::CollisionsOff() {
  collisions_ = false;
  state_ = ControllerState{};
}

void CharacterController2D::Teleport(Vec3 position) {
  transform().Teleport(position);
  state_.StandingOn.Reset();
  state_.IsCollidingBelow = false;
}

void CharacterController2D::OnDisable() { state_.StandingOn.Reset(); }

void CharacterController2D::FixedUpdate() {
  if (!manual_) Step(scene().engine().time.deltaTime());
}

bool CharacterController2D::Cast(Vec2 origin, Vec2 dir, float length, ControllerHit& hit) const {
  if (!KitPhysics::Cast(gameObject(), near_, origin, dir, length, PlatformMask.value, hit)) return false;
  // A ray that starts inside a collider cannot say which way is out; the other rays decide.
  return hit.distance > 0;
}

ControllerBox CharacterController2D::Box() { return KitPhysics::BoxOf(gameObject(), box_); }

void CharacterController2D::GatherAround(const ControllerBox& box, Vec2 reach, float reachDown) {
  const Vec2 margin{reach.x + 4 * kSkin, reach.y + 4 * kSkin};
  KitPhysics::Gather(near_, box.center - box.half - Vec2{margin.x, margin.y + reachDown}, box.center + box.half + margin,
                     PlatformMask.value);
}

void CharacterController2D::Step(float dt) {
  if (dt <= 0) return;
  const ControllerParameters& p = Parameters();
  const bool wasGrounded = state_.IsCollidingBelow;

  if (gravity_) speed_.y += p.Gravity * dt;
  speed_.x = std::clamp(speed_.x, -std::fabs(p.MaxVelocity.x), std::fabs(p.MaxVelocity.x));
  speed_.y = std::clamp(speed_.y, -std::fabs(p.MaxVelocity.y), std::fabs(p.MaxVelocity.y));

  if (!collisions_) {
    transform().Translate(Vec3(speed_ * dt));
    state_ = ControllerState{};
    return;
  }

  CarryByGround();

  ControllerState fresh;
  fresh.WasGroundedLastStep = wasGrounded;
  state_ = fresh;

  const ControllerBox box = Box();
  const Vec2 delta = speed_ * dt;
  if (!box.valid) {
    transform().Translate(Vec3(delta));
    return;
  }
  // Sub-steps no longer than the smaller half extent keep the slope rules local.
  const float stepLength = std::max(0.05f, std::min(box.half.x, box.half.y));
  const float longest = std::max(std::fabs(delta.x), std::fabs(delta.y));
  const int steps = std::clamp(static_cast<int>(std::ceil(longest / stepLength)), 1, 32);
  for (int i = 0; i < steps; ++i) MoveOnce(delta * (1.f / static_cast<float>(steps)), p);
  // Walking over a crest (the top of a ramp, the start of a descent) carries the body a
  // little past or above the ground it stood on; it keeps to the ground instead of
  // taking off. A jump (rising speed) is left alone.
  // Resting on flat ground already, there is nothing to settle onto.
  if (wasGrounded && speed_.y <= 0 && (!state_.IsCollidingBelow || state_.IsClimbingSlope)) {
    SnapToGround(std::fabs(delta.x), p);
  }

  if (state_.IsCollidingBelow && speed_.y < 0) speed_.y = 0;
  if (state_.IsCollidingAbove && speed_.y > 0) speed_.y = 0;
  if (state_.IsCollidingLeft && speed_.x < 0) speed_.x = 0;
  if (state_.IsCollidingRight && speed_.x > 0) speed_.x = 0;
  state_.JustGotGrounded = !wasGrounded && state_.IsCollidingBelow;
  state_.IsFalling = !state_.IsCollidingBelow && speed_.y < 0;
  state_.IsMovingUpward = !state_.IsCollidingBelow && speed_.y > 0;
  slopeAngle_ = state_.IsCollidingBelow ? state_.SlopeAngle : 0;
  RememberGround();
}

void CharacterController2D::SnapToGround(float moved, const ControllerParameters& p) {
  const ControllerBox box = Box();
  // As far down as the steepest walkable slope falls over the step's run; a ledge
  // deeper than that is a drop.
  const float steepest = std::clamp(p.MaximumSlopeAngle, 0.f, 80.f);
  const float reach = moved * std::tan(steepest / kDegrees) + 3 * kSkin;
  const float left = box.center.x - box.half.x + kSkin;
  const float right = box.center.x + box.half.x - kSkin;
  const float y = box.center.y - box.half.y + kSkin;
  const int count = RayCount(right - left);
  GatherAround(box, {0, 0}, reach);
  ControllerHit best;
  bool found = false;
  for (int i = 0; i < count; ++i) {
    const float x = left + (right - left) * static_cast<float>(i) / static_cast<float>(count - 1);
    ControllerHit hit;
    if (Cast({x, y}, {0, -1}, reach, hit) && (!found || hit.distance < best.distance)) {
      best = hit;
      found = true;
    }
  }
  if (!found) return;
  const float angle = SurfaceAngle(best.normal);
  if (angle > p.MaximumSlopeAngle) return;
  transform().Translate({0, -std::max(0.f, best.distance - kSkin), 0});
  state_.IsCollidingBelow = true;
  state_.SlopeAngle = angle;
  state_.StandingOn = Ref<GameObject>(best.object);
}

void CharacterController2D::CarryByGround() {
  GameObject* ground = state_.StandingOn.Get();
  if (!ground || !state_.IsCollidingBelow) return;
  const Vec3 now = ground->transform().position();
  const Vec3 moved = now - groundPosition_;
  if (moved.x != 0 || moved.y != 0) transform().Translate(Vec3(moved.x, moved.y, 0));
}

void CharacterController2D::RememberGround() {
  GameObject* ground = state_.StandingOn.Get();
  if (!ground) return;
  groundPosition_ = ground->transform().position();
  if (ground != surfaceGround_.Get()) LookUpSurface(*ground);
}

void CharacterController2D::LookUpSurface(GameObject& ground) {
  surfaceGround_ = Ref<GameObject>(ground);
  surface_ = ground.GetComponent<SurfaceFriction>();
  surfaceOwner_ = RefBase(dynamic_cast<const Object*>(surface_));
}

float CharacterController2D::CurrentFriction() const {
  if (!state_.IsCollidingBelow || !surface_ || !surfaceOwner_) return 1;
  GameObject* ground = state_.StandingOn.Get();
  if (!ground || ground != surfaceGround_.Get()) return 1;
  // std::max(0, NaN) is 0: a broken value reads as no grip, never as a NaN speed.
  return std::max(0.f, surface_->GroundFriction());
}

float CharacterController2D::HorizontalAcceleration() const {
  const ControllerParameters& p = Parameters();
  return state_.IsCollidingBelow ? p.SpeedAccelerationOnGround * CurrentFriction() : p.SpeedAccelerationInAir;
}

void CharacterController2D::MoveOnce(Vec2 delta, const ControllerParameters& p) {
  const ControllerBox box = Box();
  Move m;
  m.d = delta;
  m.original = delta;
  m.previousSlopeAngle = slopeAngle_;
  // Every ray of the move starts in or next to the box and reaches at most the move,
  // plus the fall of a slope under it; a longer one is answered from the whole level.
  const float run = std::fabs(delta.x), rise = std::fabs(delta.y);
  const float slope = std::tan(std::clamp(p.MaximumSlopeAngle, 0.f, 80.f) / kDegrees);
  GatherAround(box, {run + rise, run + rise}, run * slope + 0.05f);
  if (m.d.y <= 0 && m.d.x != 0) DescendSlope(box, m, p);
  Horizontal(box, m, p);
  if (m.d.y != 0) Vertical(box, m);
  if (m.climbing || m.descending) {
    state_.IsCollidingBelow = true;
    state_.SlopeAngle = m.slopeAngle;
  }
  state_.IsClimbingSlope = state_.IsClimbingSlope || m.climbing;
  state_.IsDescendingSlope = state_.IsDescendingSlope || m.descending;
  if (state_.IsCollidingBelow) slopeAngle_ = state_.SlopeAngle;
  transform().Translate(Vec3(m.d));
}

void CharacterController2D::DescendSlope(const ControllerBox& box, Move& m, const ControllerParameters& p) {
  const float dirX = Sign(m.d.x);
  // The back foot: on a slope going down ahead, it is the one touching the ground.
  const Vec2 origin{box.center.x - dirX * (box.half.x - kSkin), box.center.y - box.half.y + kSkin};
  const float reach = kSkin + std::fabs(m.d.x) * std::tan(p.MaximumSlopeAngle / kDegrees) + 0.05f;
  ControllerHit hit;
  if (!Cast(origin, {0, -1}, reach, hit)) return;
  const float angle = SurfaceAngle(hit.normal);
  if (angle < 0.5f || angle > p.MaximumSlopeAngle) return;
  if (Sign(hit.normal.x) != dirX) return;  // the ground rises ahead: climbing handles it
  if (hit.distance - kSkin > std::tan(angle / kDegrees) * std::fabs(m.d.x) + 1e-4f) return;
  const float distance = std::fabs(m.d.x);
  m.d.x = std::cos(angle / kDegrees) * distance * dirX;
  m.d.y = -(hit.distance - kSkin) - std::sin(angle / kDegrees) * distance;
  m.slopeAngle = angle;
  m.descending = true;
  state_.IsCollidingBelow = true;
  state_.StandingOn = Ref<GameObject>(hit.object);
}

void CharacterController2D::ClimbSlope(Move& m, float angle) {
  const float distance = std::fabs(m.d.x);
  const float climbY = std::sin(angle / kDegrees) * distance;
  if (m.d.y > climbY) return;  // already rising faster (a jump): no slope walking
  m.d.y = climbY;
  m.d.x = std::cos(angle / kDegrees) * distance * Sign(m.d.x);
  m.climbing = true;
  m.slopeAngle = angle;
  state_.IsCollidingBelow = true;
}

void CharacterController2D::Horizontal(const ControllerBox& box, Move& m, const ControllerParameters& p) {
  if (m.d.x == 0) return;
  const float dir = Sign(m.d.x);
  float length = std::fabs(m.d.x) + kSkin;
  const float bottom = box.center.y - box.half.y + kSkin;
  const float top = box.center.y + box.half.y - kSkin;
  const float front = box.center.x + dir * (box.half.x - kSkin);
  // Most moves have nothing ahead: one look at the strip the rays would sweep spares them.
  if (!KitPhysics::AnyInArea(gameObject(), near_, {front, bottom}, {front + dir * length, top}, PlatformMask.value)) return;
  const int count = RayCount(top - bottom);
  for (int i = 0; i < count; ++i) {
    const float y = bottom + (top - bottom) * static_cast<float>(i) / static_cast<float>(count - 1);
    const Vec2 origin{front, y};
    ControllerHit hit;
    if (!Cast(origin, {dir, 0}, length, hit)) continue;
    const float angle = SurfaceAngle(hit.normal);
    if (i == 0 && angle <= p.MaximumSlopeAngle && angle > 0.5f) {
      if (m.descending) {
        m.descending = false;
        m.d = m.original;
      }
      float toSlope = 0;
      if (!SameAngle(angle, m.previousSlopeAngle)) {
        toSlope = hit.distance - kSkin;
        m.d.x -= toSlope * dir;
      }
      ClimbSlope(m, angle);
      m.d.x += toSlope * dir;
      if (m.climbing) state_.StandingOn = Ref<GameObject>(hit.object);
    }
    if (!m.climbing || angle > p.MaximumSlopeAngle) {
      m.d.x = std::max(0.f, hit.distance - kSkin) * dir;
      length = std::max(hit.distance, kSkin);
      if (m.climbing) m.d.y = std::tan(m.slopeAngle / kDegrees) * std::fabs(m.d.x);
      if (dir < 0) state_.IsCollidingLeft = true;
      else state_.IsCollidingRight = true;
    }
  }
}

void CharacterController2D::Vertical(const ControllerBox& box, Move& m) {
  const float dir = Sign(m.d.y);
  // Downward rays start at the middle of the box, so ground that has risen into the
  // feet since the last step (a platform moving up to meet a falling body) is still
  // found, and the body is lifted onto it instead of dropping through.
  const float inset = dir < 0 ? box.half.y - kSkin : 0.f;
  float length = std::fabs(m.d.y) + kSkin + inset;
  const float left = box.center.x - box.half.x + kSkin;
  const float right = box.center.x + box.half.x - kSkin;
  const int count = RayCount(right - left);
  for (int i = 0; i < count; ++i) {
    const float x = left + (right - left) * static_cast<float>(i) / static_cast<float>(count - 1) + m.d.x;
    const Vec2 origin{x, box.center.y + dir * (box.half.y - kSkin - inset)};
    ControllerHit hit;
    if (!Cast(origin, {0, dir}, length, hit)) continue;
    const float gap = hit.distance - inset - kSkin;  // below zero: the feet are in the ground
    m.d.y = dir < 0 ? -gap : std::max(0.f, gap);
    length = hit.distance;
    if (m.climbing && m.slopeAngle > 0.5f) m.d.x = m.d.y / std::tan(m.slopeAngle / kDegrees) * Sign(m.d.x);
    if (dir < 0) {
      state_.IsCollidingBelow = true;
      state_.SlopeAngle = SurfaceAngle(hit.normal);
      state_.StandingOn = Ref<GameObject>(hit.object);
    } else {
      state_.IsCollidingAbove = true;
    }
  }
  // Climbing onto a slope of another angle (the top of a ramp): stop at the change so the
  // next sub-step walks the new surface instead of floating over it.
  if (m.climbing) {
    const float dirX = Sign(m.d.x);
    const Vec2 origin{box.center.x + dirX * (box.half.x - kSkin), box.center.y - box.half.y + kSkin + m.d.y};
    ControllerHit hit;
    if (Cast(origin, {dirX, 0}, std::fabs(m.d.x) + kSkin, hit)) {
      const float angle = SurfaceAngle(hit.normal);
      if (!SameAngle(angle, m.slopeAngle)) {
        m.d.x = std::max(0.f, hit.distance - kSkin) * dirX;
        m.slopeAngle = angle;
      }
    }
  }
}

}  // namespace tr::kit
