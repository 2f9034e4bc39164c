#pragma once
// The shell enemy. It walks; stomped (StompProbe) it withdraws into its shell and lies
// still, and 5 s after the last touch it comes out again. Stomped again, or touched by the
// player while it lies still, it is kicked: it slides away from the player at dashSpeed,
// off ledges too, killing the enemies it runs into and hurting the player it hits. A
// walking or sliding shell hurts the player as any enemy does (the power-up rules and the
// knockback of GiveDamageToPlayer); under the star the player kills it. Shots lower its
// health: it flashes, and at 0 it turns over and drops through the level. Below the
// level (FallDown's depth) it is switched off.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "engine/physics/LayerMask.h"
#include "kit/CanTakeDamage.h"

namespace tr {
class Animator;
class BoxCollider2D;
class Transform;
}  // namespace tr
namespace tr::kit {
class SimpleWalk;
}

namespace tr::game {

class Snail : public Behaviour, public kit::CanTakeDamage {
 public:
  enum class STATE { WALKING = 0, SLEEPING = 1, DASHING = 2 };

  int NumberOfRays = 5;
  float KnockbackForce = 15;  // upward speed added to a stomper
  LayerMask PlayerMask;
  int DamageToGive = 10;
  Vec2 _lastPosition;
  Vec2 _velocity;  // the shell's velocity with its sign reversed, from the last physics step
  STATE currentState = STATE::WALKING;
  float sleepTimeHanle = 5;  // seconds asleep before it walks again
  float sleepTimer = 0;
  float normalSpeed = 2;
  float dashSpeed = 10;
  int InitialHealth = 1;
  Color _initialColor{1, 1, 1, 1};

  static void DeclareFields(FieldList<Snail>& f);

  int CurrentHealth() const { return currentHealth_; }

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  virtual void CastRaysAbove();
  virtual void Sleep();
  virtual void WakeUp();
  void OnTriggerEnter2D(Collider2D& other) override;
  void TakeDamage(int damage, GameObject* instigator) override;
  virtual Routine Flicker(Color initialColor, Color flickerColor, float flickerSpeed);
  void Dash();
  void Die();

 protected:
  void SetCurrentHealth(int health) { currentHealth_ = health; }

  Ref<BoxCollider2D> _boxCollider;
  Ref<Animator> _animator;
  Ref<kit::SimpleWalk> _simpleWalk;
  Ref<Transform> _player;

 private:
  int currentHealth_ = 1;
};

}  // namespace tr::game
