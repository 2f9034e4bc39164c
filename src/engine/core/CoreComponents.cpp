// The engine's own components are registered here, from the Engine's constructor, rather
// than with TR_REGISTER_COMPONENT in their files: a static library drops object files that
// no code refers to, and a scene may name a Camera that no code mentions.
#include "engine/core/Reflection.h"
#include "engine/core/components/Animator.h"
#include "engine/core/components/AudioSource.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/MeshRenderer.h"
#include "engine/core/components/ParticleEffect.h"
#include "engine/core/components/SpriteRenderer.h"

namespace tr {

void RegisterCoreComponents() {
  static const bool once = [] {
    auto& r = ComponentRegistry::Instance();
    r.Register<Camera>("Camera");
    r.Register<SpriteRenderer>("SpriteRenderer");
    r.Register<MeshRenderer>("MeshRenderer");
    r.Register<Animator>("Animator");
    r.Register<AudioSource>("AudioSource");
    r.Register<ParticleEffect>("ParticleEffect");
    return true;
  }();
  (void)once;
}

}  // namespace tr
