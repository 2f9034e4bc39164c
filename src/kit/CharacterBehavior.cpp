#include "kit/CharacterBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "kit/CharacterController2D.h"

namespace tr::kit {

namespace {

// Stick values below this count as no input; from here on the value is used whole, not rescaled.
constexpr float kStickDeadZone = 0.1f;

float FrameDelta(const Component& c) { return c.scene().engine().time.deltaTime(); }

}  // namespace

CharacterController2D* CharacterBehavior::Controller() const { return controller_.Get(); }

void CharacterBehavior::DeclareFields(FieldList<CharacterBehavior>& f) {
  TR_FIELD(f, DefaultBehaviorParameters);
  TR_FIELD(f, Permissions);
  TR_ENUM(f, currentState, "NORMAL", "MUSHROOM", "FLOWER");
  TR_FIELD(f, hasShield);
  TR_FIELD(f, hidenState);
  TR_FIELD(f, Health);
  TR_FIELD(f, IsFacingRight);
  TR_FIELD(f, HurtEffect);
  TR_FIELD(f, SpriteAtlas);
  TR_FIELD(f, CharacterPrefix);
  TR_FIELD(f, SmallSize);
  TR_FIELD(f, GrownSize);
  TR_FIELD(f, CoyoteTime);
  TR_FIELD(f, JumpBufferTime);
  TR_METHOD(f, RunStart);
  TR_METHOD(f, RunStop);
  TR_METHOD(f, JumpStart);
  TR_METHOD(f, JumpStop);
  TR_METHOD(f, GoEnter);
}

// --- Lifecycle ---------------------------------------------------------------------------

void CharacterBehavior::Awake() {
  controller_ = GetComponent<CharacterController2D>();
  sprite_ = GetComponent<SpriteRenderer>();
  animator_ = GetComponent<Animator>();
  if (sprite_) initialColor_ = sprite_->color;
  // FixedUpdate calls Step itself, so the speeds set from input act in that same step.
  if (controller_) controller_->DriveManually();
  Health = Parameters().MaxHealth;
  ApplyFormSize();
}

void CharacterBehavior::Start() { BehaviorState.NumberOfJumpsLeft = Parameters().NumberOfJumps; }

// The take-off speed that just reaches JumpHeight under constant gravity, from v * v = 2 * g * h.
// A height of 3 with gravity -15 gives sqrt(90), about 9.5.
float CharacterBehavior::JumpStartSpeed() const {
  const float gravity = controller_ ? controller_->Parameters().Gravity : -15.f;
  return std::sqrt(2.f * Parameters().JumpHeight * std::fabs(gravity));
}

// --- Input -------------------------------------------------------------------------------

void CharacterBehavior::SetHorizontalMove(float value) { horizontalMove_ = std::clamp(value, -1.f, 1.f); }
void CharacterBehavior::SetVerticalMove(float value) { verticalMove_ = std::clamp(value, -1.f, 1.f); }

void CharacterBehavior::RunStart() {
  if (!Permissions.RunEnabled || !BehaviorState.CanMoveFreely || BehaviorState.Crouching) return;
  // A press in the air is ignored and not remembered; running has to begin on the ground.
  if (!controller_ || !controller_->State().IsGrounded()) return;
  Parameters().MovementSpeed = Parameters().RunSpeed;
  BehaviorState.Running = true;
}

void CharacterBehavior::RunStop() {
  Parameters().MovementSpeed = Parameters().WalkSpeed;
  BehaviorState.Running = false;
}

bool CharacterBehavior::JumpAuthorized() const {
  const CharacterBehaviorParameters& p = Parameters();
  if (!controller_ || !Permissions.JumpEnabled || p.JumpRestrictions == JumpBehavior::CantJump) return false;
  if (BehaviorState.IsDead || !BehaviorState.CanMoveFreely || goThrough) return false;
  switch (p.JumpRestrictions) {
    case JumpBehavior::CanJumpAnywhereAnyNumberOfTimes:
      return true;
    case JumpBehavior::CanJumpAnywhere:
      // Jumps in the air are counted: NumberOfJumps before touching the ground again.
      return BehaviorState.NumberOfJumpsLeft > 0;
    default:
      // Only from the ground, or just after running off a ledge. A jump in the air would
      // let a player climb any wall and leave the top of the view.
      return controller_->State().IsGrounded() || coyoteTimer_ > 0;
  }
}

void CharacterBehavior::JumpStart() {
  jumpHeld_ = true;
  if (JumpAuthorized()) {
    DoJump();
  } else if (!BehaviorState.IsDead) {
    bufferTimer_ = JumpBufferTime;  // remembered: jumps on landing if that comes soon
  }
}

// Starts the jump at once; callers ask JumpAuthorized first.
void CharacterBehavior::DoJump() {
  if (Parameters().JumpRestrictions != JumpBehavior::CanJumpAnywhereAnyNumberOfTimes) {
    BehaviorState.NumberOfJumpsLeft = std::max(0, BehaviorState.NumberOfJumpsLeft - 1);
  }
  BehaviorState.Jumping = true;
  BehaviorState.Crouching = false;
  controller_->SetVerticalForce(JumpStartSpeed());
  airTime_ = 0;
  // Otherwise the ledge grace could pass for ground again in mid-air.
  coyoteTimer_ = 0;
  // One press gives one jump, so a remembered press is used up here.
  bufferTimer_ = 0;
  jumpCutPending_ = false;
  jumpedThisStep_ = true;
}

void CharacterBehavior::JumpStop() {
  jumpHeld_ = false;
  // Letting go before landing also cancels the remembered press.
  bufferTimer_ = 0;
  // Only noted here; HandleJumpTimers makes the cut, so even a short tap gets the minimum air
  // time.
  if (BehaviorState.Jumping && Parameters().JumpIsProportionalToThePressTime) jumpCutPending_ = true;
}

// --- Physics step ------------------------------------------------------------------------

void CharacterBehavior::FixedUpdate() {
  if (!controller_) return;
  const float dt = FrameDelta(*this);
  if (goThrough) return;  // the passage moves the body
  if (!BehaviorState.IsDead && BehaviorState.CanMoveFreely) {
    HandleHorizontalMovement(dt);
    HandleJumpTimers(dt);
  }
  jumpedThisStep_ = false;
  controller_->Step(dt);
  if (BehaviorState.IsDead) return;
  const ControllerState& s = controller_->State();
  if (s.IsGrounded()) {
    // Still touching the ground while a jump lifts off is no ledge to leave: no grace then.
    if (!(BehaviorState.Jumping && controller_->Speed().y > 0)) coyoteTimer_ = CoyoteTime;
    if (controller_->Speed().y <= 0 && !jumpedThisStep_) {
      BehaviorState.Jumping = false;
      BehaviorState.NumberOfJumpsLeft = Parameters().NumberOfJumps;
      jumpCutPending_ = false;
      if (bufferTimer_ > 0 && JumpAuthorized()) DoJump();
    }
  }
  UpdateStance();
}

void CharacterBehavior::HandleHorizontalMovement(float dt) {
  const CharacterBehaviorParameters& p = Parameters();
  float input = std::fabs(horizontalMove_) < kStickDeadZone ? 0.f : horizontalMove_;
  // Zero input changes neither side, so the character keeps facing the way it last moved.
  if (input > 0) IsFacingRight = true;
  if (input < 0) IsFacingRight = false;
  const float speed = BehaviorState.Crouching ? p.CrouchSpeed : p.MovementSpeed;
  const float target = input * speed;
  float x = controller_->Speed().x;
  if (p.SmoothMovement) {
    // With a rate of 10 and a step of 0.02 s, the factor below is 1 - e^(-0.2), about 0.18: from
    // rest towards 5 the speed becomes about 0.9.
    const float rate = controller_->HorizontalAcceleration();
    // The gap to the wanted speed closes at `rate` per second (it shrinks by e^(-rate * t)):
    // quick to answer, no lurch, and the same over time whatever the physics step.
    x += (target - x) * (1.f - std::exp(-rate * dt));
    // The curve alone would only creep up to the target, so the last bit is snapped.
    if (std::fabs(target - x) < 0.01f) x = target;
  } else {
    x = target;
  }
  controller_->SetHorizontalForce(x);
}

void CharacterBehavior::HandleJumpTimers(float dt) {
  coyoteTimer_ = std::max(0.f, coyoteTimer_ - dt);
  if (bufferTimer_ > 0) {
    // Ground is required on top of the permission, so a remembered press waits for landing instead
    // of spending a mid-air jump.
    if (JumpAuthorized() && controller_->State().IsGrounded()) DoJump();
    else bufferTimer_ = std::max(0.f, bufferTimer_ - dt);
  }
  if (BehaviorState.Jumping) {
    airTime_ += dt;
    // A released button cuts the rise once the jump has lasted its minimum.
    if (jumpCutPending_ && airTime_ >= Parameters().JumpMinimumAirTime) {
      // Cleared so that the speed is halved once per release, not in each following step.
      jumpCutPending_ = false;
      // A fall is left alone. Halving 8 to 4 leaves a quarter of the height still to climb, since
      // height goes with the square of the speed.
      if (controller_->Speed().y > 0) controller_->SetVerticalForce(controller_->Speed().y * 0.5f);
    }
  }
}

// Runs after the controller's step, so the stance follows the new ground contact, and a crouch
// changes the walking speed from the next step on.
void CharacterBehavior::UpdateStance() {
  const bool grounded = controller_->State().IsGrounded();
  const bool wantsDown = verticalMove_ < -0.5f;
  BehaviorState.Crouching = Permissions.CrouchEnabled && grounded && wantsDown;
  if (BehaviorState.Crouching) BehaviorState.Running = false;
  BehaviorState.LookingUp = grounded && verticalMove_ > 0.5f && std::fabs(controller_->Speed().x) < 0.1f;
}

// --- Frame step: animation ---------------------------------------------------------------

void CharacterBehavior::Update() { UpdateAnimation(FrameDelta(*this)); }

void CharacterBehavior::SetAnimatorBool(const char* name, bool value) {
  // Parameters the animator lacks are skipped, so a template may define just some of them.
  if (animator_ && animator_->HasParameter(name)) animator_->SetBool(name, value);
}

void CharacterBehavior::UpdateAnimation(float dt) {
  if (!controller_) return;
  const float speedX = std::fabs(controller_->Speed().x);
  // Runs at real time up to a speed of 1 and faster in proportion above it, so the steps keep up
  // with the movement.
  animationClock_ += dt * std::max(1.f, speedX);
  if (animator_ && Parameters().UseDefaultAnimation) {
    if (animator_->HasParameter("Speed")) animator_->SetFloat("Speed", speedX);
    if (animator_->HasParameter("vSpeed")) animator_->SetFloat("vSpeed", controller_->Speed().y);
    SetAnimatorBool("Grounded", controller_->State().IsGrounded());
    SetAnimatorBool("Running", BehaviorState.Running);
    SetAnimatorBool("Jumping", BehaviorState.Jumping);
    SetAnimatorBool("Falling", controller_->State().IsFalling);
    SetAnimatorBool("Crouching", BehaviorState.Crouching);
    SetAnimatorBool("LookingUp", BehaviorState.LookingUp);
  }
  // Frames come from an animator's clips when it has some; otherwise from the state.
  const bool animatorDrawsFrames = animator_ && !animator_->clipFrames.empty();
  if (sprite_ && Parameters().UseDefaultAnimation && !animatorDrawsFrames) {
    sprite_->sprite = SpriteAtlas + ":" + FrameName();
    // The frames are taken to face right.
    sprite_->flipX = !IsFacingRight;
  }
}

// Builds "prefix_form_pose". The first matching pose wins: death hides all others, a passage hides
// the air poses, and crouching hides walking.
std::string CharacterBehavior::FrameName() const {
  const char* form = currentState == STATE::NORMAL ? "small" : currentState == STATE::MUSHROOM ? "big" : "flower";
  std::string pose = "idle";
  const float speedX = controller_ ? std::fabs(controller_->Speed().x) : 0.f;
  const bool grounded = controller_ && controller_->State().IsGrounded();
  if (BehaviorState.IsDead) pose = "die";
  else if (goThrough) pose = "pipe";
  else if (!grounded) pose = controller_ && controller_->Speed().y > 0 ? "jump" : "fall";
  else if (BehaviorState.Crouching) pose = "crouch";
  else if (speedX > 0.2f) {
    // About 8 frames a second at walking speed, faster as the character speeds up.
    const int step = static_cast<int>(animationClock_ * 1.2f);
    // Walking cycles through four frames and running through three: a clock of 5.5 gives step 6,
    // so "walk_2" or "run_0".
    pose = BehaviorState.Running ? "run_" + std::to_string(step % 3) : "walk_" + std::to_string(step % 4);
  }
  return CharacterPrefix + "_" + form + "_" + pose;
}

void CharacterBehavior::SetTint(Color c) {
  if (sprite_) sprite_->color = c;
}

}  // namespace tr::kit
