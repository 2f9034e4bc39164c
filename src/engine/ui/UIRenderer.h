#pragma once
// Draws the scene's UI trees over whatever is already drawn, and the on-screen touch
// controls over the HUD.
#include <vector>

namespace tr {
class Renderer;
class Scene;
class SpriteAtlases;
struct TouchControl;
}  // namespace tr

namespace tr::ui {

void DrawUI(const Scene& scene, Renderer& renderer, SpriteAtlases& sprites);

// The pads semi-transparent over the HUD (the UI atlas's touch art, or plain pads with
// symbols without it); a held control shows brighter.
void DrawTouchControls(Renderer& renderer, SpriteAtlases& sprites, const std::vector<TouchControl>& controls);

}  // namespace tr::ui
