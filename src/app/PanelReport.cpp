#include "app/PanelReport.h"

#include <cctype>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILayout.h"

namespace tr::app {

namespace {
bool EndsWithPanel(const std::string& name) {
  static const std::string suffix = "panel";
  if (name.size() < suffix.size()) return false;
  for (size_t i = 0; i < suffix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[name.size() - suffix.size() + i])) != suffix[i]) return false;
  }
  return true;
}

void Collect(const GameObject& go, std::vector<std::string>& out) {
  // Stops the whole branch, since nothing below an inactive object can be active in the hierarchy.
  if (!go.activeInHierarchy()) return;
  if (EndsWithPanel(go.name)) out.push_back(go.Path());
  for (const Transform* child : go.transform().children()) Collect(child->gameObject(), out);
}
}  // namespace

std::vector<std::string> ActivePanels(const Scene& scene) {
  std::vector<std::string> out;
  for (ui::Canvas* canvas : scene.FindObjectsOfType<ui::Canvas>()) Collect(canvas->gameObject(), out);
  return out;
}

std::vector<ButtonPlace> ActiveButtons(const Scene& scene, int viewWidth, int viewHeight) {
  std::vector<ButtonPlace> out;
  for (const ui::UIElement& e : ui::LayOutUI(scene, viewWidth, viewHeight)) {
    const ui::Button* b = e.object->GetComponent<ui::Button>();
    if (!b || !b->isActiveAndEnabled()) continue;
    out.push_back({e.object->Path(), e.rect, b->interactable});
  }
  return out;
}

nlohmann::ordered_json ActiveButtonsJson(const Scene& scene, int viewWidth, int viewHeight, Vec2 viewCorner) {
  nlohmann::ordered_json out = nlohmann::ordered_json::array();
  for (const ButtonPlace& b : ActiveButtons(scene, viewWidth, viewHeight)) {
    // Whole pixels by the edges, so that neighbouring buttons neither overlap nor gap.
    const float x = b.rect.x + viewCorner.x, y = b.rect.y + viewCorner.y;
    const long x0 = std::lround(x), y0 = std::lround(y);
    const long x1 = std::lround(x + b.rect.w), y1 = std::lround(y + b.rect.h);
    out.push_back({{"path", b.path}, {"rect", {x0, y0, x1 - x0, y1 - y0}}, {"interactable", b.interactable}});
  }
  return out;
}

}  // namespace tr::app
