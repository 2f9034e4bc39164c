/*
 * Walks the object tree under each canvas of a scene, parents before children, and gathers the
 * paths of active objects whose name ends in "panel" in upper or lower case.
 */
#include "app/PanelReport.h"

#include <cctype>

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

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

}  // namespace tr::app
