#pragma once
// Registers the kit's components by name, so scene and template files can name them.
// Called once at start-up by whoever runs the game (and by tests that load data);
// calling it again does nothing.
namespace tr::kit {

void RegisterKitComponents();

}  // namespace tr::kit
