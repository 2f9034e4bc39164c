#pragma once
// Registers the UI widgets (Canvas, RectTransform, Image, Text, Button) under their names
// for scene and template files. Call once before loading scenes; later calls do nothing.
// (An explicit call rather than static registration: a static library drops object
// files nothing refers to, and with them their registrations.)
namespace tr::ui {

void RegisterUIComponents();

}  // namespace tr::ui
