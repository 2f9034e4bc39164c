#pragma once
// Contact damage of an enemy: the player running into its trigger gets hurt by the
// power-up rules. A player under the star kills the enemy instead; one in its grace
// second after a change of form is ignored; a grown one shrinks and keeps its health;
// only a small one is knocked back (ContactKnockback) and loses DamageToGive.
//
// Die() is the enemy's death at once, also for a block bumped under it and a sliding
// shell: a body with a character controller turns upside down, stops standing on
// anything, hops and falls through the level; the walker stops; a "Die" animation plays
// where the animator declares one, else the enemy is switched off at once; a FallDown
// sinks it away. A dying enemy hurts no one: the body that stays has its collider off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace tr {
class Animator;
}
namespace tr::kit {
class SimpleWalk;
}

namespace tr::game {

class GiveDamageToPlayer : public Behaviour {
 public:
  static constexpr float kDeathHopSpeed = 15;

  int DamageToGive = 10;
  Vec2 _lastPosition;
  Vec2 _velocity;  // the enemy's velocity with its sign reversed, from the last physics step

  static void DeclareFields(FieldList<GiveDamageToPlayer>& f);

  void Die();
  // The flip, the empty footing, the first collider off and the hop of a dying body with a
  // character controller (the shell's death does the same); false without a controller.
  static bool FlipOver(GameObject& body);

  void Awake() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  Ref<kit::SimpleWalk> _simpleWalk;
  Ref<Animator> _animator;
};

}  // namespace tr::game
