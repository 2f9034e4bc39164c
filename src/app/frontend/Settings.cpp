/*
 * Ties each key action to its name in the settings file and to its default keys. The two name
 * functions must agree, so the reverse lookup searches with KeyActionName instead of keeping a
 * second table.
 */
#include "app/frontend/Settings.h"

#include <SDL_scancode.h>

namespace tr::frontend {

std::string_view KeyActionName(KeyAction action) {
  switch (action) {
    case KeyAction::MoveLeft: return "MoveLeft";
    case KeyAction::MoveRight: return "MoveRight";
    case KeyAction::MoveUp: return "MoveUp";
    case KeyAction::MoveDown: return "MoveDown";
    case KeyAction::Jump: return "Jump";
    case KeyAction::Run: return "Run";
    case KeyAction::Down: return "Down";
    case KeyAction::Fire: return "Fire";
  }
  return "?";
}

std::optional<KeyAction> KeyActionFromName(std::string_view name) {
  // Matching is exact, so "jump" does not find Jump.
  for (KeyAction a : kAllKeyActions)
    if (KeyActionName(a) == name) return a;
  return std::nullopt;
}

KeyBindings KeyBindings::Defaults() {
  KeyBindings b;
  b.For(KeyAction::MoveLeft) = {SDL_SCANCODE_LEFT, SDL_SCANCODE_A};
  b.For(KeyAction::MoveRight) = {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D};
  b.For(KeyAction::MoveUp) = {SDL_SCANCODE_UP, SDL_SCANCODE_W};
  b.For(KeyAction::MoveDown) = {SDL_SCANCODE_DOWN, SDL_SCANCODE_S};
  b.For(KeyAction::Jump) = {SDL_SCANCODE_SPACE, SDL_SCANCODE_Z};
  b.For(KeyAction::Run) = {SDL_SCANCODE_LSHIFT, SDL_SCANCODE_RSHIFT, SDL_SCANCODE_X};
  // The same keys as MoveDown on purpose of the layout: one press drives both the axis and the
  // button.
  b.For(KeyAction::Down) = {SDL_SCANCODE_DOWN, SDL_SCANCODE_S};
  b.For(KeyAction::Fire) = {SDL_SCANCODE_C, SDL_SCANCODE_LCTRL, SDL_SCANCODE_RCTRL};
  return b;
}

}  // namespace tr::frontend
