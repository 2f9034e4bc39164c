/*
 * Launches projectile copies for a character, either on a single request or repeatedly while a
 * button is held. Both entry points pass the same permission check and end in one routine that
 * resets the shared timer, so a single shot also delays the next held one. The character sibling
 * is looked up once in Awake and is optional.
 */
#include "kit/CharacterShoot.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "kit/AudioManager.h"
#include "kit/CharacterBehavior.h"
#include "kit/Projectile.h"

namespace tr::kit {

void CharacterShoot::DeclareFields(FieldList<CharacterShoot>& f) {
  TR_FIELD(f, Projectile);
  TR_FIELD(f, FireRate);
  TR_FIELD(f, ProjectileOffset);
  TR_FIELD(f, _fireTimer);
  TR_METHOD(f, ShootOnce);
  TR_METHOD(f, ShootStart);
}

void CharacterShoot::Awake() { character_ = GetComponent<CharacterBehavior>(); }

bool CharacterShoot::CanShoot() const {
  if (!isActiveAndEnabled()) return false;
  if (!character_) return true;
  return character_->Permissions.ShootEnabled && !character_->BehaviorState.IsDead;
}

void CharacterShoot::ShootOnce() {
  if (!CanShoot()) return;
  Fire();
}

void CharacterShoot::ShootStart() {
  if (!CanShoot()) return;
  _fireTimer += scene().engine().time.deltaTime();
  // The comparison is strict and the surplus is dropped: with FireRate 0.3 and steps of 0.25 s,
  // the second call fires at 0.5 and the timer restarts from 0.
  if (_fireTimer > FireRate) Fire();
}

void CharacterShoot::Fire() {
  _fireTimer = 0;
  // Every shot is heard, the held-button ones too.
  if (AudioManager* sounds = AudioManager::Instance.Get()) sounds->PlayCharacterShoot();
  const bool right = character_ ? character_->IsFacingRight : true;
  // Mirrors both offset and direction: facing left with feet at x = 10, an offset of 0.5 spawns
  // the shot at 9.5.
  const float side = right ? 1.f : -1.f;
  const Vec3 feet = transform().position();
  GameObject* shot = Instantiate(Projectile, {feet.x + side * ProjectileOffset.x, feet.y + ProjectileOffset.y, feet.z});
  if (!shot) return;
  // The kit:: prefix is needed because the member Projectile hides the class of that name.
  if (auto* p = shot->GetComponent<kit::Projectile>()) p->Launch({side, 0}, gameObject());
}

}  // namespace tr::kit
