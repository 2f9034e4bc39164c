#include "kit/SimpleWalk.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "kit/CharacterController2D.h"
#include "kit/KitPhysics.h"

namespace tr::kit {

void SimpleWalk::DeclareFields(FieldList<SimpleWalk>& f) {
  TR_FIELD(f, Speed);
  TR_FIELD(f, currentSpeed);
  TR_FIELD(f, AvoidFalling);
  TR_FIELD(f, _direction);
  TR_FIELD(f, LedgeLookAhead);
  TR_FIELD(f, FlipSprite);
  TR_FIELD(f, HopSpeed);
  TR_FIELD(f, HopPause);
  TR_FIELD(f, PatrolDistance);
}

namespace {
constexpr const char* kHopParameter = "Hop";
}

CharacterController2D* SimpleWalk::Controller() const { return controller_.Get(); }

void SimpleWalk::Awake() {
  controller_ = GetComponent<CharacterController2D>();
  sprite_ = GetComponent<SpriteRenderer>();
  Animator* animator = GetComponent<Animator>();
  animator_ = animator && animator->HasParameter(kHopParameter) ? animator : nullptr;
  currentSpeed = Speed;
}

void SimpleWalk::Update() {
  if (!controller_) return;
  const ControllerState& s = controller_->State();
  const bool right = _direction.x > 0;
  if ((right && s.IsCollidingRight) || (!right && s.IsCollidingLeft)) TurnAround();
  else if (AvoidFalling && s.IsGrounded() && LedgeAhead()) TurnAround();
  if (PatrolDistance > 0) Patrol();
  float speed = _direction.x * currentSpeed;
  // A hop set since the last step still reads as grounded until the body moves.
  const bool onGround = s.IsGrounded() && controller_->Speed().y <= 0;
  if (HopSpeed > 0 && onGround) {
    sat_ += scene().engine().time.deltaTime();
    if (sat_ >= HopPause) {
      controller_->SetVerticalForce(HopSpeed);
      sat_ = 0;
    } else {
      speed = 0;  // sitting between two hops
    }
  }
  controller_->SetHorizontalForce(speed);
  if (sprite_ && FlipSprite) sprite_->flipX = _direction.x > 0;
  if (animator_) ShowHop(!onGround || sat_ == 0);
}

void SimpleWalk::Patrol() {
  const float x = transform().position().x;
  // Turned by anything (a wall, a ledge, a kick): the way is measured from there.
  if (_direction.x != facing_) {
    facing_ = _direction.x;
    turnedAt_ = x;
  } else if (std::fabs(x - turnedAt_) >= PatrolDistance) {
    TurnAround();
    facing_ = _direction.x;
    turnedAt_ = x;
  }
}

void SimpleWalk::ShowHop(bool inAir) {
  if (inAir == shownInAir_) return;
  shownInAir_ = inAir;
  animator_->SetBool(kHopParameter, inAir);
}

void SimpleWalk::OnDisable() {
  if (controller_) controller_->SetHorizontalForce(0);
}

// No ground under the leading foot a little ahead of the box: the next steps would fall.
bool SimpleWalk::LedgeAhead() const {
  const ControllerBox box = KitPhysics::BoxOf(gameObject(), box_);
  if (!box.valid) return false;
  const float dir = _direction.x > 0 ? 1.f : -1.f;
  const Vec2 origin{box.center.x + dir * (box.half.x + LedgeLookAhead), box.center.y - box.half.y + 0.05f};
  ControllerHit hit;
  return !KitPhysics::Cast(gameObject(), origin, {0, -1}, 0.3f, controller_->PlatformMask.value, hit);
}

}  // namespace tr::kit
