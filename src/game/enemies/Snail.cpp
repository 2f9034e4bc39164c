#include "game/enemies/Snail.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/GameNames.h"
#include "game/enemies/StompProbe.h"
#include "game/play/AnimatorBools.h"
#include "game/play/ContactKnockback.h"
#include "game/play/GiveDamageToPlayer.h"
#include "game/play/Health.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "kit/FallDown.h"
#include "kit/SimpleWalk.h"

namespace tr::game {

void Snail::DeclareFields(FieldList<Snail>& f) {
  TR_FIELD(f, NumberOfRays);
  TR_FIELD(f, KnockbackForce);
  TR_FIELD(f, PlayerMask);
  TR_FIELD(f, DamageToGive);
  TR_FIELD(f, _lastPosition);
  TR_FIELD(f, _velocity);
  TR_ENUM(f, currentState, "WALKING", "SLEEPING", "DASHING");
  TR_FIELD(f, sleepTimeHanle);
  TR_FIELD(f, sleepTimer);
  TR_FIELD(f, normalSpeed);
  TR_FIELD(f, dashSpeed);
  TR_FIELD(f, InitialHealth);
  TR_FIELD(f, _initialColor);
}

void Snail::Awake() {
  currentHealth_ = InitialHealth;
  _boxCollider = GetComponent<BoxCollider2D>();
  if (auto* sprite = GetComponent<SpriteRenderer>()) _initialColor = sprite->color;
  _animator = GetComponent<Animator>();
  _simpleWalk = GetComponent<kit::SimpleWalk>();
  if (_simpleWalk) _simpleWalk->Speed = normalSpeed;
  else Log::Error("Snail on '" + gameObject().Path() + "': no SimpleWalk on it; the shell cannot walk or slide");
  currentState = STATE::WALKING;
  sleepTimer = 0;
  if (GameObject* player = GameObject::FindWithTag(GameNames::kPlayerTag)) _player = &player->transform();
}

void Snail::FixedUpdate() {
  _velocity = ReversedVelocity(_lastPosition, transform().position(), scene().engine().time.deltaTime());
}

void Snail::Update() {
  // A shell that slid into a pit or died falls out of the level for good: it goes where
  // sunk bodies go.
  if (transform().position().y < kit::FallDown::kKillHeight) {
    gameObject().SetActive(false);
    return;
  }
  CastRaysAbove();
  if (currentState == STATE::SLEEPING) {
    sleepTimer += scene().engine().time.deltaTime();
    if (sleepTimer >= sleepTimeHanle) {
      WakeUp();
      sleepTimer = 0;
    }
  }
}

void Snail::CastRaysAbove() {
  kit::CharacterController2D* stomper = StompProbe::Cast(_boxCollider.Get(), NumberOfRays, PlayerMask);
  if (!stomper) return;
  stomper->AddVerticalForce(KnockbackForce);
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->PlayCharacterStomp();
  if (currentState == STATE::SLEEPING) Dash();
  else if (currentState == STATE::WALKING) Sleep();
}

void Snail::Sleep() {
  currentState = STATE::SLEEPING;
  if (_simpleWalk) _simpleWalk->currentSpeed = 0;
  SetBoolIfDeclared(_animator.Get(), "Idle", true);
}

void Snail::WakeUp() {
  currentState = STATE::WALKING;
  if (_simpleWalk) _simpleWalk->currentSpeed = normalSpeed;
  SetBoolIfDeclared(_animator.Get(), "Idle", false);
}

void Snail::Dash() {
  if (kit::SimpleWalk* walk = _simpleWalk.Get()) {
    walk->currentSpeed = dashSpeed;
    walk->AvoidFalling = false;
  }
  currentState = STATE::DASHING;
  // Away from the player: to the right when the shell stands at or right of it.
  const float playerX = _player ? _player->position().x : transform().position().x;
  if (_simpleWalk) _simpleWalk->_direction = {transform().position().x >= playerX ? 1.f : -1.f, 1};
}

void Snail::OnTriggerEnter2D(Collider2D& other) {
  sleepTimer = 0;
  GameObject& object = other.gameObject();
  if (currentState == STATE::DASHING)
    if (auto* enemy = object.GetComponent<GiveDamageToPlayer>()) enemy->Die();
  auto* player = object.GetComponent<kit::CharacterBehavior>();
  if (!player || player->hidenState || object.tag != GameNames::kPlayerTag) return;
  if (player->hasShield) {
    Die();
    return;
  }
  if (currentState == STATE::SLEEPING) {
    Dash();
    return;
  }
  HurtByContact(*player, _velocity, DamageToGive, gameObject());
}

void Snail::Die() {
  GiveDamageToPlayer::FlipOver(gameObject());
  if (_simpleWalk) _simpleWalk->SetEnabled(false);
  SetBoolIfDeclared(_animator.Get(), "Idle", true);
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->PlayCharacterKill();
}

void Snail::TakeDamage(int damage, GameObject*) {
  currentHealth_ -= damage;
  if (currentHealth_ <= 0) {
    Die();
    return;
  }
  StartRoutine(Flicker(_initialColor, Health::kFlashColor, Health::kFlashInterval));
}

// The flash and its end are the same as an enemy's Health: ten red flashes of
// flickerSpeed, each after as long of the own colour, and the player's layers back on.
Routine Snail::Flicker(Color initialColor, Color flickerColor, float flickerSpeed) {
  return Health::Flash(this, initialColor, flickerColor, flickerSpeed, Health::kFlashes);
}

}  // namespace tr::game
