#pragma once
// Registers the scene-flow components (loading screens, story steps, the scene levels'
// map and win screen) by name, so that scenes can name them. Called from
// RegisterGameComponents.
namespace tr::game {
void RegisterMenuComponents();
}
