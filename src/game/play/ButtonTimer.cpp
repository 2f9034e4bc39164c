/*
 * Shows the referenced object when the inherited count-down runs out; a reference that is unset or
 * gone is skipped.
 */
#include "game/play/ButtonTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace tr::game {

void ButtonTimer::DeclareFields(FieldList<ButtonTimer>& f) {
  f.Inherit<CountDown>();
  TR_FIELD(f, objectToShow);
}

void ButtonTimer::TimeUp() {
  if (GameObject* shown = objectToShow.Get()) shown->SetActive(true);
}

}  // namespace tr::game
