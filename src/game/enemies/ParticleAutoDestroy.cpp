/*
 * Looks up the particle effect once in Awake, then checks every frame whether it is still alive
 * and destroys the whole object when it is not.
 */
#include "game/enemies/ParticleAutoDestroy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"
#include "engine/core/components/ParticleEffect.h"

namespace tr::game {

void ParticleAutoDestroy::DeclareFields(FieldList<ParticleAutoDestroy>&) {}

// An effect added to the object after this is not noticed.
void ParticleAutoDestroy::Awake() { ps = GetComponent<ParticleEffect>(); }

void ParticleAutoDestroy::Update() {
  if (const ParticleEffect* effect = ps.Get(); effect && !effect->IsAlive()) Destroy(gameObject());
}

}  // namespace tr::game
