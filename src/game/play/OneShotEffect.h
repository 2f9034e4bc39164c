#pragma once
// An effect that plays once and goes: a splash, a hit, a puff of smoke. The Animator on the
// same object plays its clip once (the effect switches its looping off), a ParticleEffect
// there runs its duration; when both are over, the object is destroyed.
//
// Destroyed, not deactivated: every effect is a fresh copy that nothing else holds (water
// makes two a crossing), so a deactivated one would only stay in the scene until the level
// ends, walked by every lookup. Objects of the map that leave play are deactivated instead.
#include "engine/core/Behaviour.h"

namespace tr::game {

class OneShotEffect : public Behaviour {
 public:
  static void DeclareFields(FieldList<OneShotEffect>& f);

  void Awake() override;
  void LateUpdate() override;  // after every Update, so the last frame is never shown twice
};

}  // namespace tr::game
