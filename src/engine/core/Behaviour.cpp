/*
 * Turns a component's enabled switch and routine calls into calls on its scene and the scene's
 * scheduler.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace tr {

void Behaviour::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  GameObject& go = gameObject();
  // In these states only the flag changes, and no enable or disable call is made here.
  if (!awoken_ || !go.activeInHierarchy() || go.awaitingBuild_) return;
  if (on) {
    go.scene().EnableBehaviour(*this);
  } else if (enabledCalled_) {
    go.scene().DisableBehaviour(*this);
  }
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineId Behaviour::StartRoutine(Routine routine) {
  GameObject& go = gameObject();
  // An inactive or dying owner gets an empty id, and the routine is never started.
  if (!go.activeInHierarchy() || IsDestroying() || go.IsDestroying()) return {};
  return go.scene().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) { gameObject().scene().routines().Stop(id); }

void Behaviour::StopAllRoutines() { gameObject().scene().routines().StopAll(*this); }

}  // namespace tr
