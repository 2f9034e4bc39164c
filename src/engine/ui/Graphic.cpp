/*
 * Multiplies a widget's colour, channel by channel, by the tint of a Button on the same object: a
 * red of 0.5 under a pressed tint of 0.7 draws as 0.35.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

namespace tr::ui {

void Graphic::DeclareFields(FieldList<Graphic>& f) {
  TR_FIELD(f, color);
  TR_FIELD(f, raycastTarget);
}

Color Graphic::DrawColor() const {
  // A Button on a parent object is not looked for, so a label on a child keeps its own colour.
  const Button* b = GetComponent<Button>();
  if (!b) return color;
  Color tint = b->CurrentTint();
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace tr::ui
