/*
 * Converts the input enums to names and back; the reverse lookups compare against the forward
 * switches, so each spelling is written once.
 */
#include "engine/input/InputNames.h"

namespace tr {

std::string_view ButtonName(Button b) {
  switch (b) {
    case Button::Jump: return "Jump";
    case Button::Run: return "Run";
    case Button::Down: return "Down";
    case Button::Fire: return "Fire";
  }
  // Reached for a value outside the enum, such as a cast integer; ButtonFromName("?") finds
  // nothing.
  return "?";
}

std::string_view AxisName(Axis a) {
  switch (a) {
    case Axis::Horizontal: return "Horizontal";
    case Axis::Vertical: return "Vertical";
  }
  return "?";
}

std::optional<Button> ButtonFromName(std::string_view name) {
  for (Button b : kAllButtons)
    if (ButtonName(b) == name) return b;
  return std::nullopt;
}

std::optional<Axis> AxisFromName(std::string_view name) {
  for (Axis a : kAllAxes)
    if (AxisName(a) == name) return a;
  return std::nullopt;
}

}  // namespace tr
