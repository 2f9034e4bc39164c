#pragma once
// A particle effect's timing: it plays for `duration` seconds of game time (looping if
// `loop`). How it looks is the render system's; game code only plays it and asks IsAlive().
#include <string>

#include "engine/core/Behaviour.h"

namespace tr {

class ParticleEffect : public Behaviour {
 public:
  float duration = 1;
  bool loop = false;
  bool playOnAwake = true;
  std::string effect;  // what the render system draws (a name it knows)

  static void DeclareFields(FieldList<ParticleEffect>& f);

  void Play();
  void Stop();
  bool IsAlive() const { return playing_; }

  void Start() override;
  void Update() override;

 private:
  bool playing_ = false;
  float elapsed_ = 0;
};

}  // namespace tr
