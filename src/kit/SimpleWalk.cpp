/*
 * Steers a sibling controller each frame: Update first decides whether to turn, then sets the
 * speed from the resulting direction, so a turn takes effect in the same frame. Without a
 * controller it does nothing.
 */
#include "kit/SimpleWalk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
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
}

CharacterController2D* SimpleWalk::Controller() const { return controller_.Get(); }

void SimpleWalk::Awake() {
  controller_ = GetComponent<CharacterController2D>();
  sprite_ = GetComponent<SpriteRenderer>();
  currentSpeed = Speed;
}

void SimpleWalk::Update() {
  if (!controller_) return;
  const ControllerState& s = controller_->State();
  const bool right = _direction.x > 0;
  // Only the side walked towards is tested, so a collision flag from the wall just left cannot
  // turn it straight back.
  if ((right && s.IsCollidingRight) || (!right && s.IsCollidingLeft)) TurnAround();
  else if (AvoidFalling && s.IsGrounded() && LedgeAhead()) TurnAround();
  controller_->SetHorizontalForce(_direction.x * currentSpeed);
  if (HopSpeed > 0 && s.IsGrounded()) controller_->SetVerticalForce(HopSpeed);
  if (sprite_ && FlipSprite) sprite_->flipX = _direction.x > 0;
}

void SimpleWalk::OnDisable() {
  if (controller_) controller_->SetHorizontalForce(0);
}

// No ground under the leading foot a little ahead of the box: the next steps would fall.
bool SimpleWalk::LedgeAhead() const {
  const ControllerBox box = KitPhysics::BoxOf(gameObject());
  // Without a valid box no ledge is reported, and the walker keeps going.
  if (!box.valid) return false;
  const float dir = _direction.x > 0 ? 1.f : -1.f;
  // Starts 0.05 above the feet: with feet at y 0.5 the ray runs from 0.55 down to 0.25.
  const Vec2 origin{box.center.x + dir * (box.half.x + LedgeLookAhead), box.center.y - box.half.y + 0.05f};
  ControllerHit hit;
  return !KitPhysics::Cast(gameObject(), origin, {0, -1}, 0.3f, controller_->PlatformMask.value, hit);
}

}  // namespace tr::kit
