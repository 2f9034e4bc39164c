#pragma once
// Registers the components of enemies, hazards, breakable blocks and small effects by
// name, so that templates can name them. Called from RegisterGameComponents.
namespace tr::game {
void RegisterEnemyComponents();
}
