#pragma once
// An orthographic camera: what part of the world the view shows. Drawing is the render
// system's (engine/render); this holds the state and the projections.
// Screen points are in pixels of the view, origin at the top-left, y down (as the
// renderer and pointer input use them); z carries the world depth through.
#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr {

class Camera : public Behaviour {
 public:
  bool orthographic = true;
  float orthographicSize = 5;  // half the view height, in world units
  float aspect = 16.0f / 9.0f;  // view width / height
  Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
  int depth = 0;  // cameras draw in increasing depth

  static void DeclareFields(FieldList<Camera>& f);

  float viewWidth() const { return 2 * orthographicSize * aspect; }
  float viewHeight() const { return 2 * orthographicSize; }
  // The world rectangle in view (lower-left corner, y up).
  Rect ViewRect() const;

  Vec3 ScreenToWorldPoint(Vec3 screen, int pixelWidth, int pixelHeight) const;
  Vec3 WorldToScreenPoint(Vec3 world, int pixelWidth, int pixelHeight) const;

  // The main camera: the first active, enabled Camera on an object tagged "MainCamera",
  // else the first active, enabled Camera of the running scene. Null when there is none.
  // The scene keeps a list of its cameras, so the answer costs nothing when one camera is
  // in view (the usual case); only two or more live cameras need the scene order.
  static Camera* Main();

 private:
  void OnAttached() override;
};

}  // namespace tr
