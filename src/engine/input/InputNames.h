#pragma once
// The six virtual inputs the game reads, and the sources that feed them. The game asks
// for them by name ("Jump") or by enum (Button::Jump); both spellings meet here.
#include <optional>
#include <string_view>

namespace tr {

enum class Button { Jump, Run, Down, Fire };
enum class Axis { Horizontal, Vertical };

// Every device that can drive the virtual inputs. A button is held while any source
// holds it; an axis reads the source with the largest magnitude (earlier wins a tie).
enum class InputSource { Keyboard, Gamepad, Touch, Script };

inline constexpr int kButtonCount = 4;
inline constexpr int kAxisCount = 2;
inline constexpr int kInputSourceCount = 4;

inline constexpr Button kAllButtons[kButtonCount] = {Button::Jump, Button::Run, Button::Down, Button::Fire};
inline constexpr Axis kAllAxes[kAxisCount] = {Axis::Horizontal, Axis::Vertical};

std::string_view ButtonName(Button b);
std::string_view AxisName(Axis a);
// Exact, case-sensitive names: "Jump", "Run", "Down", "Fire"; "Horizontal", "Vertical".
std::optional<Button> ButtonFromName(std::string_view name);
std::optional<Axis> AxisFromName(std::string_view name);

}  // namespace tr
