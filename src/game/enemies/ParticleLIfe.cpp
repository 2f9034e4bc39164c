/*
 * Ends the object after a set lifetime, by a routine started in Awake, or at once without a
 * routine when the lifetime is not positive.
 */
#include "game/enemies/ParticleLIfe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/core/Reflection.h"

namespace tr::game {

void ParticleLIfe::DeclareFields(FieldList<ParticleLIfe>& f) { TR_FIELD(f, timeLife); }

void ParticleLIfe::Awake() {
  if (timeLife <= 0) Destroy(gameObject());
  else StartRoutine(LifeCo());
}

Routine ParticleLIfe::LifeCo() {
  // timeLife is read once, here; changing it during the wait does not move the end.
  co_await WaitForSeconds(timeLife);
  Destroy(gameObject());
}

}  // namespace tr::game
