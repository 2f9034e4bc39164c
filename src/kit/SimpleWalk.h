#pragma once
// Walks its object left and right by driving its ray-cast controller: every frame the
// controller's horizontal speed is _direction.x × currentSpeed. It turns around when it
// runs into a wall and, with AvoidFalling, just before it would walk off a ledge.
// With a HopSpeed it leaves the ground at that upward speed each time it lands, so it
// bounces along (the star); with a HopPause as well it sits that long between hops,
// standing still, and leaps forward again (the frog). A hopper whose Animator has a
// boolean "Hop" shows it while in the air. With a PatrolDistance it also turns round
// after going that far since it last turned (a skeleton pacing to and fro). Switched off, it stops the body (gravity still acts). Enemy
// behaviours change currentSpeed, AvoidFalling and _direction to sleep, wake and dash.
#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr {
class Animator;
class BoxCollider2D;
class SpriteRenderer;
}

namespace tr::kit {

class CharacterController2D;

class SimpleWalk : public Behaviour {
 public:
  float Speed = 2;         // base speed, copied into currentSpeed at creation
  float currentSpeed = 0;  // the speed in use
  bool AvoidFalling = true;
  Vec2 _direction{-1, 0};  // x: +1 right, -1 left
  float LedgeLookAhead = 0.1f;  // how far ahead of the box the ground is looked for
  bool FlipSprite = true;       // mirror the sprite when walking right (enemies are drawn facing left)
  float HopSpeed = 0;           // upward speed of a hop on each landing; 0 keeps it on the ground
  float HopPause = 0;           // seconds a hopper sits still on the ground before the next hop
  float PatrolDistance = 0;     // turns round after going this far since it last turned; 0: no limit

  static void DeclareFields(FieldList<SimpleWalk>& f);

  void TurnAround() { _direction.x = _direction.x < 0 ? 1.f : -1.f; }
  CharacterController2D* Controller() const;

  void Awake() override;
  void Update() override;

 protected:
  void OnDisable() override;

 private:
  bool LedgeAhead() const;
  void ShowHop(bool inAir);
  void Patrol();

  Ref<CharacterController2D> controller_;  // siblings found at creation
  Ref<SpriteRenderer> sprite_;
  Ref<Animator> animator_;  // only while it has a "Hop" parameter
  mutable Ref<BoxCollider2D> box_;  // the body's box, found once
  float sat_ = 0;           // on the ground since the last landing (a hopper with a pause)
  float turnedAt_ = 0;      // x where it last turned round
  float facing_ = 0;        // the direction of the last frame
  bool shownInAir_ = false;
};

}  // namespace tr::kit
