#include "game/play/GiveDamageToPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "game/GameNames.h"
#include "game/play/AnimatorBools.h"
#include "game/play/ContactKnockback.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "kit/FallDown.h"
#include "kit/SimpleWalk.h"

namespace tr::game {

void GiveDamageToPlayer::DeclareFields(FieldList<GiveDamageToPlayer>& f) {
  TR_FIELD(f, DamageToGive);
  TR_FIELD(f, _lastPosition);
  TR_FIELD(f, _velocity);
}

void GiveDamageToPlayer::Awake() {
  _animator = GetComponent<Animator>();
  _simpleWalk = GetComponent<kit::SimpleWalk>();
}

void GiveDamageToPlayer::FixedUpdate() {
  _velocity = ReversedVelocity(_lastPosition, transform().position(), scene().engine().time.deltaTime());
}

void GiveDamageToPlayer::OnTriggerEnter2D(Collider2D& other) {
  // The tag first: enemies touch one another and the ground far more often than the
  // player, and the tag costs no search of the other's components.
  if (other.gameObject().tag != GameNames::kPlayerTag) return;
  auto* player = other.gameObject().GetComponent<kit::CharacterBehavior>();
  if (!player) return;
  if (player->hasShield) {
    Die();
    return;
  }
  if (player->hidenState) return;
  HurtByContact(*player, _velocity, DamageToGive, gameObject());
}

bool GiveDamageToPlayer::FlipOver(GameObject& body) {
  auto* controller = body.GetComponent<kit::CharacterController2D>();
  if (!controller) return false;
  const Vec3 r = body.transform().localRotation();
  body.transform().SetLocalRotation({r.x, r.y, 180});
  controller->PlatformMask = LayerMask::GetMask({"Nothing"});
  if (auto* collider = body.GetComponent<Collider2D>()) collider->SetEnabled(false);
  controller->AddVerticalForce(kDeathHopSpeed);
  return true;
}

void GiveDamageToPlayer::Die() {
  const bool flipped = FlipOver(gameObject());
  if (_simpleWalk) _simpleWalk->SetEnabled(false);
  if (!SetBoolIfDeclared(_animator.Get(), "Die", true)) {
    gameObject().SetActive(false);
  } else if (!flipped) {
    // A body that dies in place (a bird, a fish) stays to show its death and sinks away:
    // its contact dies with it, or it would hurt the player it sinks through.
    if (auto* collider = GetComponent<Collider2D>()) collider->SetEnabled(false);
    // A spider's thread would hang on in the air above the falling body.
    if (Transform* net = transform().Find("Net")) net->gameObject().SetActive(false);
  }
  if (auto* fall = GetComponent<kit::FallDown>()) fall->_isFalled = true;
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->PlayCharacterKill();
}

}  // namespace tr::game
