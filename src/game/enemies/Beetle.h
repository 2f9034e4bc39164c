#pragma once
// The enemy that can be stomped: a body landing on it (StompProbe) bounces up by
// KnockbackForce and takes DamagePerStomp off the enemy's Health; a boss also pushes the
// stomper back against the way it faces. Hurting the player from the side is the
// template's GiveDamageToPlayer.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace tr {
class BoxCollider2D;
}

namespace tr::game {

class Health;

class Beetle : public Behaviour {
 public:
  int NumberOfRays = 5;
  float KnockbackForce = 15;  // upward speed added to the stomper; a boss's push back
  LayerMask PlayerMask;
  int DamagePerStomp = 0;

  static void DeclareFields(FieldList<Beetle>& f);

  void Awake() override;
  void Update() override;
  virtual void CastRaysAbove();

 protected:
  Ref<BoxCollider2D> _boxCollider;
  Ref<Health> _health;
};

}  // namespace tr::game
