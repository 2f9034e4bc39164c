#pragma once
// Registers the advertising layer's own components (the ad card) by name, so that scene
// dumps name them. Safe to call twice.
namespace tr::ads {

void RegisterAdComponents();

}  // namespace tr::ads
