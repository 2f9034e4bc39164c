#pragma once
// The player character's gun: fires copies of the Projectile template in the direction
// the character faces. ShootOnce (the fire press) fires at once; ShootStart (the button
// held, every frame) fires again each time FireRate seconds have run up since the last
// shot. A dead character, or one without the shoot permission, does not fire.
#include "engine/core/Behaviour.h"
#include "engine/core/TemplateRef.h"
#include "engine/math/Vec.h"

namespace tr::kit {

class CharacterBehavior;

class CharacterShoot : public Behaviour {
 public:
  TemplateRef Projectile = "PlayerProjectile";
  float FireRate = 0.3f;              // seconds between shots while the button is held
  // From the feet, for a character facing right: low enough that a shot from a player on
  // the ground meets the walkers (0.7 tall) ahead of it.
  Vec2 ProjectileOffset{0.5f, 0.45f};
  float _fireTimer = 0;

  static void DeclareFields(FieldList<CharacterShoot>& f);

  void ShootOnce();
  void ShootStart();

  void Awake() override;

 private:
  bool CanShoot() const;
  void Fire();

  Ref<CharacterBehavior> character_;  // the sibling found at creation
};

}  // namespace tr::kit
