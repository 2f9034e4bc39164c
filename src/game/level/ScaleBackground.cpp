#include "game/level/ScaleBackground.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/core/components/Camera.h"
#include "engine/core/components/SpriteRenderer.h"
#include "engine/platform/Renderer.h"

namespace tr::game {

void ScaleBackground::DeclareFields(FieldList<ScaleBackground>& f) { TR_FIELD(f, delta); }

void ScaleBackground::Resize() {
  SpriteRenderer* sprite = GetComponent<SpriteRenderer>();
  if (!sprite) return;
  transform().SetLocalScale({1, 1, 1});
  Engine& engine = scene().engine();
  const SpriteFrame* frame = engine.sprites().Find(sprite->sprite);
  // The pictures hang under the camera they fill; a loose one fills the main camera.
  Camera* camera = GetComponentInParent<Camera>();
  if (!camera) camera = Camera::Main();
  if (!frame || !camera) return;
  Vec2 size = frame->worldSize();
  if (size.x <= 0 || size.y <= 0) return;
  float s = camera->orthographicSize;
  float w = static_cast<float>(engine.renderer().Width()), h = static_cast<float>(engine.renderer().Height());
  if (h <= 0) return;
  // Scale x first, then y, as the view's width follows the screen's aspect.
  transform().SetLocalScale({2 * s / h * w / size.x + delta, 2 * s / size.y + delta, 1});
}

}  // namespace tr::game
