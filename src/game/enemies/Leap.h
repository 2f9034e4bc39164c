#pragma once
// Leaps from where it stands up into the air and back down, again and again, resting
// Pause seconds between two leaps: the fireball out of its pit, the flying fish out of the
// sea. Each leap is an arc Height high that lasts AirTime; with a Distance it also carries
// the body that far sideways, turning round every leap, so it goes back and forth. The
// arc is the kit's ObjectMover::JumpObject. A body whose FallDown has dropped it (killed)
// stops leaping and sinks.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"

namespace tr {
class SpriteRenderer;
}

namespace tr::kit {
class FallDown;
}

namespace tr::game {

class Leap : public Behaviour {
 public:
  float Height = 3;          // units above its resting place at the top of a leap
  float Distance = 0;        // units sideways a leap carries it (first to the left)
  float AirTime = 1.5f;      // seconds from take-off to landing
  float Pause = 1;           // seconds of rest before each leap
  bool FlipSprite = false;   // face the way it leaps (enemies are drawn facing left)
  bool FlipOnFall = false;   // upside down while it falls back (a fireball heads down again)

  static void DeclareFields(FieldList<Leap>& f);

  void Start() override;
  void Update() override;
  void LateUpdate() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine Leaping();

  Vec3 spot_;               // where the next leap starts
  float direction_ = -1;    // of the next leap
  float lastY_ = 0;
  bool started_ = false;
  Ref<SpriteRenderer> sprite_;
  Ref<kit::FallDown> fall_;
};

}  // namespace tr::game
