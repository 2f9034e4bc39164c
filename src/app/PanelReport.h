#pragma once
// The panels and buttons on screen, for the play report: every active UI object under a
// canvas whose name ends in "Panel" (levelPanel, pausePanel, levelClearPanel...), by path,
// in draw order; and every active button with its place on the run's view, so a script can
// tap it.
#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "engine/math/Vec.h"

namespace tr {
class Scene;
}

namespace tr::app {

std::vector<std::string> ActivePanels(const Scene& scene);

struct ButtonPlace {
  std::string path;   // names from the scene root
  Rect rect;          // view pixels, top-left origin, y down
  bool interactable = false;
};

// Active buttons in draw order (the last one listed wins where two overlap), laid out for
// a view of that size.
std::vector<ButtonPlace> ActiveButtons(const Scene& scene, int viewWidth, int viewHeight);

// The reports' "buttons": [{"path", "rect": [x, y, w, h] in whole pixels, "interactable"}].
// `viewCorner` is where the view's top-left corner stands in the picture (the bar's width or
// height when the picture is not 16:9), so the rects are pixels of the whole picture.
nlohmann::ordered_json ActiveButtonsJson(const Scene& scene, int viewWidth, int viewHeight, Vec2 viewCorner = {});

}  // namespace tr::app
