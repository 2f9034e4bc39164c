#pragma once
// The player's shot: flies straight at Speed along the direction it was launched in and
// looks ahead along its path each physics step (so it cannot skip through a thin enemy
// or wall). The first thing on a layer of HitMask that it reaches stops it: something
// that can take damage (on the object hit or a parent of it) takes Damage, with the
// shooter as the instigator; then the shot spawns its HitEffect and is destroyed. The
// shooter itself is never hit. A shot that hits nothing is destroyed after LifeTime.
#include "engine/core/Behaviour.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"
#include "engine/physics/LayerMask.h"

namespace tr::kit {

class Projectile : public Behaviour {
 public:
  float Speed = 12;      // units per second
  int Damage = 1;
  float LifeTime = 2;    // seconds
  float Radius = 0.2f;   // half the shot's height, for the look-ahead rays
  LayerMask HitMask = DefaultHitMask();  // by default KitNames::projectileHitLayers
  TemplateRef HitEffect;  // optional, played where the shot stops
  Vec2 Direction{1, 0};
  Ref<GameObject> Owner;  // the shooter

  static void DeclareFields(FieldList<Projectile>& f);
  static LayerMask DefaultHitMask();

  void Launch(Vec2 direction, GameObject& owner);

  void FixedUpdate() override;

 private:
  bool IsOwner(const GameObject* object) const;
  void Stop(Vec2 where);

  float age_ = 0;
  bool stopped_ = false;
};

}  // namespace tr::kit
