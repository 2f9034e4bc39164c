#include "engine/core/components/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace tr {

namespace {
// Every camera attached to an object of the scene, in the order they joined, whether or not
// it is awake yet (a camera copied in with the level is seen before its own Awake). Handles
// of destroyed cameras read as null and are dropped at the next question.
class SceneCameras final : public SceneSystem {
 public:
  std::vector<Ref<Camera>> cameras;
};

// The main camera by a search of the whole scene, in scene order.
Camera* SearchMain(const Scene& scene) {
  Camera* first = nullptr;
  for (Camera* c : scene.FindObjectsOfType<Camera>()) {
    if (!c->enabled()) continue;
    if (c->gameObject().tag == "MainCamera") return c;
    if (!first) first = c;
  }
  return first;
}
}  // namespace

void Camera::OnAttached() { scene().System<SceneCameras>().cameras.emplace_back(this); }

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
  auto* list = e->scene().FindSystem<SceneCameras>();
  if (!list) return nullptr;
  auto& cameras = list->cameras;
  cameras.erase(std::remove_if(cameras.begin(), cameras.end(), [](const Ref<Camera>& c) { return !c; }),
                cameras.end());
  // The cameras the scene search would find: enabled, on an active object, not being destroyed.
  Camera* only = nullptr;
  for (const Ref<Camera>& ref : cameras) {
    Camera* c = ref.Get();
    if (c->IsDestroying() || !c->enabled() || !c->gameObject().activeInHierarchy()) continue;
    // Which of two comes first (and which is tagged) is the scene order's to say.
    if (only) return SearchMain(e->scene());
    only = c;
  }
  return only;
}

}  // namespace tr
