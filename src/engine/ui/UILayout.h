#pragma once
// Lays out every UI tree of a scene for a view size: each active object below an active
// canvas, with its rectangle in view pixels (top-left origin, y down), in draw order:
// canvases by sortingOrder (then scene order), each tree depth-first, parents before
// children. Drawing and pointer hits both walk this one list.
#include <vector>

#include "engine/math/Vec.h"

namespace tr {
class GameObject;
class Scene;
}  // namespace tr

namespace tr::ui {

class Canvas;

struct UIElement {
  GameObject* object = nullptr;
  Rect rect;           // view pixels
  float scale = 1;     // view pixels per canvas unit
  Canvas* canvas = nullptr;
};

std::vector<UIElement> LayOutUI(const Scene& scene, int viewWidth, int viewHeight);

}  // namespace tr::ui
