/*
 * Turns the clip's looping off at creation, since a looping clip would not finish, then polls each
 * frame until the object can go.
 */
#include "game/play/OneShotEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/ParticleEffect.h"

namespace tr::game {

void OneShotEffect::DeclareFields(FieldList<OneShotEffect>&) {}

void OneShotEffect::Awake() {
  if (auto* animator = GetComponent<Animator>()) animator->loop = false;
}

void OneShotEffect::LateUpdate() {
  const auto* animator = GetComponent<Animator>();
  const auto* particles = GetComponent<ParticleEffect>();
  // A missing component counts as finished, so an object with neither is destroyed at its first
  // LateUpdate.
  if (animator && !animator->finished()) return;
  if (particles && particles->IsAlive()) return;
  Destroy(gameObject());
}

}  // namespace tr::game
