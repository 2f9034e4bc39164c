/*
 * Runs the clock of an effect: Play restarts it from zero, and Update advances it until the
 * duration ends or wraps it when looping.
 */
#include "engine/core/components/ParticleEffect.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace tr {

void ParticleEffect::DeclareFields(FieldList<ParticleEffect>& f) {
  TR_FIELD(f, duration);
  TR_FIELD(f, loop);
  TR_FIELD(f, playOnAwake);
  TR_FIELD(f, effect);
}

void ParticleEffect::Play() {
  playing_ = true;
  elapsed_ = 0;
}

void ParticleEffect::Stop() { playing_ = false; }

void ParticleEffect::Start() {
  if (playOnAwake) Play();
}

void ParticleEffect::Update() {
  if (!playing_) return;
  elapsed_ += scene().engine().time.deltaTime();
  if (elapsed_ >= duration) {
    // Removes all whole cycles at once, so a long frame keeps its phase: 2.5 s at duration 1
    // leaves 0.5. A duration of zero or less ends the effect even when looping, which avoids
    // dividing by zero.
    if (loop && duration > 0) elapsed_ -= duration * static_cast<float>(static_cast<int>(elapsed_ / duration));
    else playing_ = false;
  }
}

}  // namespace tr
