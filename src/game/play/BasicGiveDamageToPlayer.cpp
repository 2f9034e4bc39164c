#include "game/play/BasicGiveDamageToPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/GameNames.h"
#include "game/play/ContactKnockback.h"
#include "kit/BasicCharacterBehavior.h"
#include "kit/CharacterController2D.h"

namespace tr::game {

void BasicGiveDamageToPlayer::DeclareFields(FieldList<BasicGiveDamageToPlayer>& f) {
  TR_FIELD(f, DamageToGive);
  TR_FIELD(f, _lastPosition);
  TR_FIELD(f, _velocity);
}

void BasicGiveDamageToPlayer::FixedUpdate() {
  _velocity = ReversedVelocity(_lastPosition, transform().position(), scene().engine().time.deltaTime());
}

void BasicGiveDamageToPlayer::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().tag != GameNames::kPlayerTag) return;
  Log::Info("GIVE DAMGE");
  auto* player = other.gameObject().GetComponent<kit::BasicCharacterBehavior>();
  if (!player) return;
  if (auto* controller = other.gameObject().GetComponent<kit::CharacterController2D>())
    controller->SetForce(ContactKnockback(controller->Speed() + _velocity));
  player->TakeDamage(DamageToGive, &gameObject());
}

}  // namespace tr::game
