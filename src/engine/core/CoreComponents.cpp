// The engine's own components, registered from the Engine's constructor (a scene may name
// a Camera that no code mentions; see engine/core/ComponentRegistry.h).
#include "engine/core/ComponentRegistry.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/AudioSource.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/core/components/ParticleEffect.h"
#include "engine/core/components/SpriteRenderer.h"

namespace tr {

void RegisterCoreComponents() {
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, Camera);
  TR_REGISTER_COMPONENT(r, SpriteRenderer);
  TR_REGISTER_COMPONENT(r, MeshRenderer);
  TR_REGISTER_COMPONENT(r, Animator);
  TR_REGISTER_COMPONENT(r, AudioSource);
  TR_REGISTER_COMPONENT(r, ParticleEffect);
}

}  // namespace tr
