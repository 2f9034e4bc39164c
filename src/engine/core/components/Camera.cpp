/*
 * Derives the visible world rectangle from the camera's position, size and aspect, and converts
 * points between it and view pixels. Both conversions go through ViewRect and flip y, since world
 * y points up and screen y down. Main picks the camera of the running scene.
 */
#include "engine/core/components/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace tr {

void Camera::DeclareFields(FieldList<Camera>& f) {
  TR_FIELD(f, orthographic);
  TR_FIELD(f, orthographicSize);
  TR_FIELD(f, aspect);
  TR_FIELD(f, backgroundColor);
  TR_FIELD(f, depth);
}

Rect Camera::ViewRect() const {
  const Vec3 c = transform().position();
  return {c.x - viewWidth() / 2, c.y - viewHeight() / 2, viewWidth(), viewHeight()};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen, int pixelWidth, int pixelHeight) const {
  const Rect view = ViewRect();
  const float w = pixelWidth > 0 ? static_cast<float>(pixelWidth) : 1;
  const float h = pixelHeight > 0 ? static_cast<float>(pixelHeight) : 1;
  // With a size of 5, an aspect of 2 and the camera at the origin, the view is 20 by 10 from (-10,
  // -5), so pixel (0, 0) maps to (-10, 5). A pixel size of zero or less counts as 1 to avoid
  // dividing by zero.
  return {view.x + screen.x / w * view.w, view.y + (1 - screen.y / h) * view.h, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world, int pixelWidth, int pixelHeight) const {
  const Rect view = ViewRect();
  const float u = view.w != 0 ? (world.x - view.x) / view.w : 0;
  const float v = view.h != 0 ? (world.y - view.y) / view.h : 0;
  return {u * static_cast<float>(pixelWidth), (1 - v) * static_cast<float>(pixelHeight), world.z};
}

Camera* Camera::Main() {
  Engine* e = Engine::CurrentOrNull();
  if (!e) return nullptr;
  Camera* first = nullptr;
  for (Camera* c : e->scene().FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    // A tagged camera wins even when untagged ones come before it, so the fallback is returned
    // only after the whole list was searched.
    if (c->gameObject().tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}

}  // namespace tr
