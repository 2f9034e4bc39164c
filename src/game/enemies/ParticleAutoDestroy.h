#pragma once
// Destroys its object once the ParticleEffect on it has finished (nothing left playing).
// Without a particle effect the object stays.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tr {
class ParticleEffect;
}

namespace tr::game {

class ParticleAutoDestroy : public Behaviour {
 public:
  static void DeclareFields(FieldList<ParticleAutoDestroy>& f);

  void Awake() override;
  void Update() override;

 private:
  Ref<ParticleEffect> ps;
};

}  // namespace tr::game
