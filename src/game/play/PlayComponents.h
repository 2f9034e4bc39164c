#pragma once
// Registers the level-play components by name, so
// that scenes and templates can name them. Called from RegisterGameComponents.
namespace tr::game {
void RegisterPlayComponents();
}
