/*
 * Builds the scene objects the simulated ads are drawn with: Widget creates an object and sets its
 * rectangle, then AddImage or AddText puts a picture or a text on the object it returned.
 */
#include "engine/ads/AdUI.h"

#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tr::ads::detail {

// The object lives in the scene: callers use the reference to add components or children, and a
// banner removes its strip through Scene::Destroy.
GameObject& Widget(Scene& scene, const std::string& name, Transform* parent, Vec2 anchorMin, Vec2 anchorMax,
                   Vec2 pivot, Vec2 position, Vec2 size) {
  GameObject& go = scene.CreateObject(name, parent);
  auto& rt = go.AddComponent<ui::RectTransform>();
  rt.anchorMin = anchorMin;
  rt.anchorMax = anchorMax;
  rt.pivot = pivot;
  rt.anchoredPosition = position;
  rt.sizeDelta = size;
  return go;
}

void AddImage(GameObject& go, const std::string& sprite, Color color, bool raycastTarget) {
  auto& img = go.AddComponent<ui::Image>();
  img.sprite = sprite;
  img.color = color;
  img.raycastTarget = raycastTarget;
}

void AddText(GameObject& go, const std::string& text, float fontSize, Color color) {
  auto& t = go.AddComponent<ui::Text>();
  t.text = text;
  t.fontSize = fontSize;
  t.color = color;
}

}  // namespace tr::ads::detail
