#pragma once
// The timed thrower: every FireRate seconds (the first time FireRate after it is made) it
// fires its animator's "Attack" trigger and throws a copy of Projectile from spawnPoint,
// turned as the thrower is, with the enemy-shot sound. It throws whether or not the
// player is near. A countdown that runs past 0 starts again from FireRate: the overshoot
// is dropped, so throws fall a little after whole multiples of FireRate.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRef.h"

namespace tr {
class Animator;
class Transform;
}  // namespace tr

namespace tr::game {

class ThrowAttackAI : public Behaviour {
 public:
  float FireRate = 2;             // seconds between two throws, and before the first
  float _nextShotInSeconds = 0;   // countdown to the next throw
  TemplateRef Projectile;         // what is thrown
  Ref<Transform> spawnPoint;      // where it appears

  static void DeclareFields(FieldList<ThrowAttackAI>& f);

  void Awake() override;
  void Update() override;

 private:
  void Throw();
  Ref<Animator> _animator;
};

}  // namespace tr::game
