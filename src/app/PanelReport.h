#pragma once
// The panels on screen, for the play report: every active UI object under a canvas whose
// name ends in "Panel" (levelPanel, pausePanel, levelClearPanel...), by path, in draw order.
#include <string>
#include <vector>

namespace tr {
class Scene;
}

namespace tr::app {

std::vector<std::string> ActivePanels(const Scene& scene);

}  // namespace tr::app
