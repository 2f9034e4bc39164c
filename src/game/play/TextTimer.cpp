/*
 * Adds one text reference to the inherited count-down fields and disables that component, if
 * present, in TimeUp.
 */
#include "game/play/TextTimer.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"

namespace tr::game {

void TextTimer::DeclareFields(FieldList<TextTimer>& f) {
  f.Inherit<CountDown>();
  TR_FIELD(f, Missiontext);
}

void TextTimer::TimeUp() {
  if (ui::Text* text = Missiontext.Get()) text->SetEnabled(false);
}

}  // namespace tr::game
