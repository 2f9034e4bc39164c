#pragma once
// An enemy's straight shot: it flies along _direction (in its own axes, so a shot made
// turned flies turned) at _speed, goes when it touches the player, and removes itself once
// it is more than 20 units above or below the level's camera or 40 to either side. Walls,
// enemies and pickups do not stop it. What it does to the player is the contact damage on
// its template, not this component.
//
// _speed is the distance of one frame at 60 frames a second: the step is scaled by the
// frame time, so a shot crosses the screen as fast on a 144 Hz display as on a 60 Hz one.
#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr::game {

class EnemyBullet : public Behaviour {
 public:
  static constexpr float kReferenceFrameRate = 60;  // frames a second _speed is given for
  static constexpr float kRangeUpDown = 20;         // from the camera, world units
  static constexpr float kRangeSideways = 40;

  float _speed = 0.1f;
  Vec3 _direction{-1, 0, 0};

  static void DeclareFields(FieldList<EnemyBullet>& f);

  virtual void Initialize(float speed) { _speed = speed; }
  void OnTriggerEnter2D(Collider2D& other) override;

  void Update() override;
};

}  // namespace tr::game
