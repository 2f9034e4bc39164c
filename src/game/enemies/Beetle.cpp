#include "game/enemies/Beetle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/enemies/StompProbe.h"
#include "game/play/Health.h"
#include "kit/AudioManager.h"
#include "kit/CharacterController2D.h"

namespace tr::game {

void Beetle::DeclareFields(FieldList<Beetle>& f) {
  TR_FIELD(f, NumberOfRays);
  TR_FIELD(f, KnockbackForce);
  TR_FIELD(f, PlayerMask);
  TR_FIELD(f, DamagePerStomp);
}

void Beetle::Awake() {
  _boxCollider = GetComponent<BoxCollider2D>();
  _health = GetComponent<Health>();
  if (!_health) Log::Error("Beetle on '" + gameObject().Path() + "': no Health on it; a stomp only bounces");
}

void Beetle::Update() { CastRaysAbove(); }

void Beetle::CastRaysAbove() {
  kit::CharacterController2D* stomper = StompProbe::Cast(_boxCollider.Get(), NumberOfRays, PlayerMask);
  if (!stomper) return;
  stomper->AddVerticalForce(KnockbackForce);
  if (Health* health = _health.Get()) {
    if (health->isBoss) stomper->AddHorizontalForce(-KnockbackForce * transform().localScale().x);
    health->TakeDamage(DamagePerStomp, &gameObject());
  }
  if (kit::AudioManager* sounds = kit::AudioManager::Instance.Get()) sounds->PlayCharacterStomp();
}

}  // namespace tr::game
