// CharacterBehavior: death and respawn, forms, the star's shield and damage.
#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "kit/CharacterSounds.h"
#include "kit/KitNames.h"
#include "kit/KitPhysics.h"
#include "kit/LevelHooks.h"

namespace tr::kit {

namespace {
constexpr float kHurtSeconds = 0.5f;
constexpr float kHurtFlashInterval = 0.05f;
constexpr Color kHurtColor{1.f, 20.f / 255.f, 20.f / 255.f, 1.f};
constexpr float kFormChangeSeconds = 1.f;
constexpr float kFormFlickerInterval = 0.1f;
constexpr float kShieldSeconds = 20.f;
constexpr float kShieldFlickerInterval = 0.125f;
constexpr float kDeathJumpSpeed = 20.f;
}  // namespace

void CharacterBehavior::Kill() {
  CharacterSounds::Of(scene().engine()).MuteLevelMusic(true);
  CharacterSounds::Of(scene().engine()).PlayOutOfTime();
  if (controller_) {
    controller_->CollisionsOff();
    controller_->SetForce({0, kDeathJumpSpeed});
  }
  KitPhysics::SetCollidersEnabled(gameObject(), false);
  BehaviorState.IsDead = true;
  BehaviorState.Running = BehaviorState.Crouching = BehaviorState.Jumping = false;
  Health = 0;
  bufferTimer_ = 0;
  SetAnimatorBool("Die", true);
  // Obstacles the player passed no longer hold anything up once it is dead.
  Engine& engine = scene().engine();
  if (LevelHooks::Of(engine).FirstEnemyObstacle().x > 0) {
    const KitNames& names = KitNames::Of(engine);
    const int layer = KitNames::Layer(engine, names.deadObstacleLayer);
    if (layer >= 0 && !names.enemyObstacleTag.empty())
      for (GameObject* obstacle : scene().FindGameObjectsWithTag(names.enemyObstacleTag)) obstacle->SetLayer(layer);
  }
}

// The short invulnerability: the player's layer stops meeting the layers that hurt it.
void CharacterBehavior::SetHurtLayersIgnored(bool ignored) {
  Engine& engine = scene().engine();
  const KitNames& names = KitNames::Of(engine);
  const int player = KitNames::Layer(engine, names.playerLayer);
  if (player < 0) return;
  for (const std::string& hurting : names.hurtingLayers)
    if (const int layer = KitNames::Layer(engine, hurting); layer >= 0)
      KitPhysics::IgnoreLayerCollision(scene(), player, layer, ignored);
}

void CharacterBehavior::RespawnAt(Vec3 position) {
  IsFacingRight = true;
  BehaviorState.IsDead = false;
  BehaviorState.LevelFinished = false;
  BehaviorState.CanMoveFreely = true;
  KitPhysics::SetCollidersEnabled(gameObject(), true);
  if (controller_) {
    controller_->CollisionsOn();
    controller_->GravityActive(true);
    controller_->SetForce({});
    controller_->Teleport(position);
  } else {
    transform().Teleport(position);
  }
  Health = Parameters().MaxHealth;
  BehaviorState.NumberOfJumpsLeft = Parameters().NumberOfJumps;
  SetAnimatorBool("Die", false);
}

void CharacterBehavior::FinishLevel() { gameObject().SetActive(false); }

// Switching the character off (the finish deactivates it) ends its timed states with
// their routines, so none is left half-done: the enemy layers collide again and the
// grace and shield flags do not stay on for good.
void CharacterBehavior::OnDisable() {
  if (hurtRoutine_) {
    StopRoutine(hurtRoutine_);
    hurtRoutine_ = {};
    SetHurtLayersIgnored(false);
  }
  if (formRoutine_) {
    StopRoutine(formRoutine_);
    formRoutine_ = {};
    SetAnimatorBool("Mushroom", currentState == STATE::MUSHROOM);
    SetAnimatorBool("Flower", currentState == STATE::FLOWER);
  }
  if (shieldRoutine_) StopRoutine(shieldRoutine_);
  shieldRoutine_ = {};
  hidenState = false;
  hasShield = false;
  SetTint(initialColor_);
}

// --- Forms -------------------------------------------------------------------------------

void CharacterBehavior::ApplyFormSize() {
  const Vec2 size = currentState == STATE::NORMAL ? SmallSize : GrownSize;
  // The object's position is at the feet: the box grows upwards.
  KitPhysics::SetBox(gameObject(), size, {0, size.y * 0.5f});
}

void CharacterBehavior::ChangeForm(STATE form) {
  currentState = form;
  ApplyFormSize();
  if (formRoutine_) StopRoutine(formRoutine_);
  formRoutine_ = StartRoutine(FormChangeCo(form));
}

Routine CharacterBehavior::FormChangeCo(STATE form) {
  hidenState = true;
  Color faded = initialColor_;
  faded.a = 50.f / 255.f;
  co_await FlickerCo(kFormChangeSeconds, kFormFlickerInterval, faded);
  hidenState = false;
  SetAnimatorBool("Mushroom", form == STATE::MUSHROOM);
  SetAnimatorBool("Flower", form == STATE::FLOWER);
  formRoutine_ = {};
}

void CharacterBehavior::RevertToNormal() { ChangeForm(STATE::NORMAL); }

void CharacterBehavior::GetMushroom() {
  // A grown character keeps its form (a flower stays a flower).
  if (currentState == STATE::NORMAL) ChangeForm(STATE::MUSHROOM);
}

void CharacterBehavior::GetFlower() { ChangeForm(STATE::FLOWER); }

void CharacterBehavior::GetStar() {
  if (shieldRoutine_) StopRoutine(shieldRoutine_);
  shieldRoutine_ = StartRoutine(ShieldCo());
}

Routine CharacterBehavior::ShieldCo() {
  hasShield = true;
  co_await FlickerCo(kShieldSeconds, kShieldFlickerInterval, kHurtColor);
  hasShield = false;
  shieldRoutine_ = {};
}

// Alternates the tint between `other` and the sprite's own colour every `interval` and
// ends on the own colour after `seconds`. Each change waits for its moment counted from
// the start, not from the previous change, so the whole lasts `seconds` at any frame
// rate (waits end on frame boundaries, and per-wait rounding would add up).
Routine CharacterBehavior::FlickerCo(float seconds, float interval, Color other) {
  const Time& clock = scene().routines().time();  // the clock this routine's waits run on
  const double start = clock.timeAsDouble();
  const int changes = std::max(1, static_cast<int>(seconds / interval + 0.5f));
  for (int i = 0; i < changes; ++i) {
    SetTint(i % 2 == 0 ? other : initialColor_);
    const double due = start + static_cast<double>(seconds) * (i + 1) / changes;
    co_await WaitForSeconds(static_cast<float>(due - clock.timeAsDouble()));
  }
  SetTint(initialColor_);
}

// --- Damage ------------------------------------------------------------------------------

void CharacterBehavior::TakeDamage(int damage, GameObject* instigator) {
  if (BehaviorState.IsDead || BehaviorState.LevelFinished) return;
  if (HurtEffect) Instantiate(HurtEffect, transform().position());
  SetHurtLayersIgnored(true);
  if (hurtRoutine_) StopRoutine(hurtRoutine_);
  hurtRoutine_ = StartRoutine(HurtCo());
  Health -= damage;
  if (Health < 1) LevelHooks::Of(scene().engine()).KillPlayer(*this);
}

Routine CharacterBehavior::HurtCo() {
  co_await FlickerCo(kHurtSeconds, kHurtFlashInterval, kHurtColor);
  SetHurtLayersIgnored(false);
  hurtRoutine_ = {};
}

}  // namespace tr::kit
