#pragma once
// Destroys its object timeLife seconds of game time after it was made (0 or less: at the
// end of the frame it was made in).
#include "engine/core/Behaviour.h"

namespace tr::game {

class ParticleLIfe : public Behaviour {
 public:
  float timeLife = 3;

  static void DeclareFields(FieldList<ParticleLIfe>& f);

  void Awake() override;

 private:
  Routine LifeCo();
};

}  // namespace tr::game
