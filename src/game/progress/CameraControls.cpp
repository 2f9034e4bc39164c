/*
 * Drags the map's camera with the pointer and keeps its view inside the map's rectangle. Start and
 * Update both move through MoveTo, so the limits hold for the opening place and for each drag step
 * alike. Between frames the drag lives in dragging_ and grabbed_: a press fills both, and the
 * pointer no longer being held clears the flag.
 */
#include "game/progress/CameraControls.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/components/Camera.h"
#include "engine/input/Input.h"
#include "engine/platform/Renderer.h"

namespace tr::game {

void CameraControls::DeclareFields(FieldList<CameraControls>& f) {
  TR_ENUM(f, cameraPosition, "SaveCurrent", "WithNextLevel");
  TR_FIELD(f, defaultPosition);
  TR_FIELD(f, mapMin);
  TR_FIELD(f, mapMax);
}

Camera* CameraControls::ViewCamera() { return GetComponent<Camera>(); }

void CameraControls::Start() {
  const Vec3 p = transform().position();
  if (defaultPosition != Vec3{}) MoveTo({defaultPosition.x, defaultPosition.y});
  else MoveTo({p.x, p.y});
}

// With map edges 0 and 100 and a view of 20, a centre of 5 becomes 10. The early return also keeps
// std::clamp from getting a low bound above its high one, which is undefined.
static float Held(float centre, float lo, float hi, float view) {
  if (hi - lo <= view) return (lo + hi) / 2;
  return std::clamp(centre, lo + view / 2, hi - view / 2);
}

void CameraControls::MoveTo(Vec2 xy) {
  Camera* camera = ViewCamera();
  const float w = camera ? camera->viewWidth() : 0, h = camera ? camera->viewHeight() : 0;
  const Vec3 p = transform().position();
  transform().SetPosition({Held(xy.x, mapMin.x, mapMax.x, w), Held(xy.y, mapMin.y, mapMax.y, h), p.z});
}

Vec2 CameraControls::PointerOnMap(Camera& camera) {
  Renderer& r = scene().engine().renderer();
  const Vec3 w = camera.ScreenToWorldPoint(Vec3(Input::Of(scene().engine()).Pointer().position), r.Width(), r.Height());
  return {w.x, w.y};
}

// The map point the finger took hold of stays under it as it moves.
void CameraControls::Update() {
  const PointerState& pointer = Input::Of(scene().engine()).Pointer();
  Camera* camera = ViewCamera();
  if (!camera) return;
  if (pointer.down) {
    dragging_ = true;
    grabbed_ = PointerOnMap(*camera);
  }
  if (dragging_ && pointer.held) {
    // Measured with the camera where it stands now: grabbed_ at x 5 and the pointer over 3 move it
    // by +2, which brings 5 back under the pointer.
    const Vec2 under = PointerOnMap(*camera);
    const Vec3 p = transform().position();
    MoveTo(Vec2{p.x, p.y} + (grabbed_ - under));
  }
  if (!pointer.held) dragging_ = false;
}

}  // namespace tr::game
