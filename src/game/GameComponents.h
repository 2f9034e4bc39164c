#pragma once
// Registers every component of the game layer by name (a static library drops object
// files no code refers to, and scenes name components no code mentions). Call it at
// start-up, after the engine's and the kit's own registrations; safe to call twice.

namespace tr::game {

void RegisterGameComponents();

}  // namespace tr::game
