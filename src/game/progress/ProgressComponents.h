#pragma once
// Registers the shop's and the currencies' components (the level panel and the scene
// levels' map register with their scenes' lists).
namespace tr::game {
void RegisterProgressComponents();
}
