#pragma once
// Registers every component of the game layer by name, and first those of the layers
// below it (physics, UI, kit, ads), so scenes and templates can name them. Call it at
// start-up; safe to call twice.

namespace tr::game {

void RegisterGameComponents();

}  // namespace tr::game
