/*
 * Flattens the scene's UI trees into one list of pixel rectangles. LayOutUI picks the active root
 * canvases, sorts them and starts a Walk on each, which carries the parent's rectangle down the
 * tree. DrawUI reads the list forwards and UISystem::ButtonAt backwards, so its order decides both
 * what covers what and what takes a tap.
 */
#include "engine/ui/UILayout.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace tr::ui {

namespace {

struct Walk {
  std::vector<UIElement>& out;
  Canvas* canvas;
  float scale;
  float viewHeight;

  // An inactive object drops its whole subtree. The root skips its own RectTransform and fills the
  // view.
  void Visit(GameObject& go, const Rect& parent, bool isRoot) {
    if (!go.activeSelf()) return;
    Rect r = parent;
    if (!isRoot) {
      if (const RectTransform* rt = go.GetComponent<RectTransform>()) r = rt->Layout(parent);
    }
    // Canvas units (y up) to view pixels (y down).
    out.push_back({&go, Rect{r.x * scale, viewHeight - (r.y + r.h) * scale, r.w * scale, r.h * scale}, scale, canvas});
    // Children get r, still in canvas units with y up, not the converted pixel rectangle.
    for (Transform* child : go.transform().children()) Visit(child->gameObject(), r, false);
  }
};

bool UnderAnotherCanvas(const Canvas& c) {
  for (Transform* t = c.transform().parent(); t; t = t->parent()) {
    if (t->gameObject().GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace

std::vector<UIElement> LayOutUI(const Scene& scene, int viewWidth, int viewHeight) {
  std::vector<UIElement> out;
  if (viewWidth <= 0 || viewHeight <= 0) return out;
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.FindObjectsOfType<Canvas>()) {
    // A canvas inside another is part of that tree, not a second root.
    if (c->isActiveAndEnabled() && !UnderAnotherCanvas(*c)) canvases.push_back(c);
  }
  // Stable, so canvases of equal sortingOrder keep the order the scene returned them in.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  for (Canvas* c : canvases) {
    float scale = c->ScaleFactor(viewWidth, viewHeight);
    // The root covers the real view, not the reference size: 1920 x 1440 at scale 1.5 is 1280 x
    // 960 units, so anchors reach the screen's edges.
    Rect full{0, 0, static_cast<float>(viewWidth) / scale, static_cast<float>(viewHeight) / scale};
    Walk{out, c, scale, static_cast<float>(viewHeight)}.Visit(c->gameObject(), full, true);
  }
  return out;
}

}  // namespace tr::ui
