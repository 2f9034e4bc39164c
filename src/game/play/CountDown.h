#pragma once
// The end scenes' count-downs: each frame takes the frame's game time off `timeLeft`, and
// once it is below 0 the count-down acts, on that frame and on every later one (the
// scene-changing ones are destroyed with the scene they clear, so they act once).
#include "engine/core/Behaviour.h"

namespace tr::game {

class CountDown : public Behaviour {
 public:
  float timeLeft = 0;  // seconds

  static void DeclareFields(FieldList<CountDown>& f);
  void Update() override;

 protected:
  explicit CountDown(float seconds) : timeLeft(seconds) {}
  virtual void TimeUp() = 0;
};

}  // namespace tr::game
