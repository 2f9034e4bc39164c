#pragma once
// The camera of the scene levels' map: the player drags the map with a finger or the
// mouse, and the view stays inside the map's rectangle. Where it opens: `defaultPosition`
// when that is not the zero vector (its x and y; the camera keeps its depth), which the
// map's selection logic sets at creation according to `cameraPosition`: the place saved
// when a level was last opened (SaveCurrent), or the level after the last finished one
// (WithNextLevel).
#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr {
class Camera;
}

namespace tr::game {

class CameraControls : public Behaviour {
 public:
  enum class CameraPosition { SaveCurrent = 0, WithNextLevel = 1 };

  CameraPosition cameraPosition = CameraPosition::SaveCurrent;
  Vec3 defaultPosition;
  // The map's rectangle in world units (lower-left and upper-right corners). On an axis
  // where the map is no wider than the view, the view is centred on the map.
  Vec2 mapMin;
  Vec2 mapMax;

  static void DeclareFields(FieldList<CameraControls>& f);
  void Start() override;
  void Update() override;

  // Moves the camera to `xy` (keeping its depth), held inside the map.
  void MoveTo(Vec2 xy);

 private:
  Camera* ViewCamera();
  Vec2 PointerOnMap(Camera& camera);
  bool dragging_ = false;
  Vec2 grabbed_;  // the map point under the finger since the press
};

}  // namespace tr::game
