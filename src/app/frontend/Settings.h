#pragma once
// The player's settings: key bindings, window size, fullscreen and the touch controls.
// Read from settings.json by SettingsFile; every field has a default, so a missing or
// partly broken file still gives a full set.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace tr::frontend {

// What a key can be bound to: the four directions of the two axes and the four buttons.
enum class KeyAction { MoveLeft, MoveRight, MoveUp, MoveDown, Jump, Run, Down, Fire };
inline constexpr int kKeyActionCount = 8;
inline constexpr KeyAction kAllKeyActions[kKeyActionCount] = {
    KeyAction::MoveLeft, KeyAction::MoveRight, KeyAction::MoveUp, KeyAction::MoveDown,
    KeyAction::Jump,     KeyAction::Run,       KeyAction::Down,   KeyAction::Fire};

std::string_view KeyActionName(KeyAction action);  // as written in the file: "MoveLeft", "Jump"...
std::optional<KeyAction> KeyActionFromName(std::string_view name);

// Keys are SDL scancodes (the key's place on the keyboard, so WASD stays under the same
// fingers on any layout), held as ints so that this header needs no SDL.
struct KeyBindings {
  std::array<std::vector<int>, kKeyActionCount> keys;

  // Arrows or WASD move; Space or Z jump; Shift or X run; Down or S enter; C or Ctrl fire.
  static KeyBindings Defaults();
  const std::vector<int>& For(KeyAction action) const { return keys[static_cast<int>(action)]; }
  std::vector<int>& For(KeyAction action) { return keys[static_cast<int>(action)]; }
};

// Auto: shown on phones and tablets, and on a desktop once a real finger touches the
// screen. On and Off force them (the command line's --touch forces On).
enum class TouchControlsSetting { Auto, On, Off };

struct Settings {
  static constexpr int kMinWindowSide = 320;
  static constexpr int kMaxWindowSide = 16384;

  KeyBindings bindings = KeyBindings::Defaults();
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  TouchControlsSetting touchControls = TouchControlsSetting::Auto;
};

}  // namespace tr::frontend
