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

// Semi-transparent pads with their symbols; a held control shows brighter.
void DrawTouchControls(Renderer& renderer, const std::vector<TouchControl>& controls);

}  // namespace tr::ui
