#pragma once
// One line of text inside the widget's rectangle: aligned left, centred or right, and
// centred vertically. fontSize is in canvas units, so text scales with the view.
#include <string>

#include "engine/ui/Graphic.h"

namespace tr::ui {

class Text : public Graphic {
 public:
  enum class Alignment { Left, Center, Right };

  std::string text;
  float fontSize = 32;
  Alignment alignment = Alignment::Center;
  bool outline = false;

  Text() { raycastTarget = false; }  // labels on buttons let the tap through to the button
  static void DeclareFields(FieldList<Text>& f);
  void Draw(UIDrawContext& ctx, const Rect& rect) override;
};

}  // namespace tr::ui
