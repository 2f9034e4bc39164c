#include "engine/ui/Graphic.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"

namespace tr::ui {

void Graphic::DeclareFields(FieldList<Graphic>& f) {
  f.Add("color", &Graphic::color);
  f.Add("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::DrawColor() const {
  const Button* b = GetComponent<Button>();
  if (!b) return color;
  Color tint = b->CurrentTint();
  return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace tr::ui
