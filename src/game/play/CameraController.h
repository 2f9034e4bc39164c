#pragma once
// The level camera: an orthographic side view that scrolls right after the player and
// never back left, up or down (a scene level's camera also scrolls back, inside the level:
// KeepInside). It eases towards the player with a critically damped
// spring in the physics step, stops for good once its view reaches the hidden area's exit
// or the last enemy obstacle, and can be switched off and on (death, finish, respawn) or
// moved at once (respawn, hidden bonus area).
//
// At creation it measures its view box, CameraBounds: one view wide, 43 units tall,
// centred where the camera stands then. The player bounds and the respawn use it.
#include "engine/core/Behaviour.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/play/Bounds.h"

namespace tr {
class Camera;
class Transform;
}  // namespace tr

namespace tr::game {

class CameraController : public Behaviour {
 public:
  static constexpr float kViewBoxHeight = 43;

  // The camera of the running level (null once it is gone); one per engine.
  static inline EngineLocal<Ref<CameraController>> Instance;

  float CameraSpeed = 0.3f;  // smoothing time of the follow, seconds
  Bounds CameraBounds;       // the view box measured at creation

  static void DeclareFields(FieldList<CameraController>& f);

  bool FollowsPlayer() const { return followsPlayer_; }
  void SetFollowsPlayer(bool follows) { followsPlayer_ = follows; }
  // Puts the camera at `position` at once, with no smoothing, and draws it there (a cut,
  // not a slide).
  void JumpCamera(Vec3 position);
  // A scene level's follow: the camera follows the player both ways, its view kept inside
  // `area` from side to side (a level narrower than the view centres it).
  void KeepInside(const Bounds& area);

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  // The view stops scrolling for good once its right edge reaches `stop` (x > 0 only).
  void StopAt(Vec3 stop);

  bool followsPlayer_ = false;
  bool keepInside_ = false;
  Bounds area_;
  Ref<Transform> _target;
  float _offsetZ = 0;
  Vec3 _currentVelocity;
  Vec3 _lastTargetPosition;
  Ref<Camera> _camera;
};

}  // namespace tr::game
