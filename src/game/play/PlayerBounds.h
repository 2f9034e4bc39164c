#pragma once
// Keeps the player inside the level's rectangle. Each edge has its rule: nothing, hold
// the player at the edge, or hold it there and kill it. The left edge is the left edge of
// the camera's current view, so the player cannot walk back out of the picture; the other
// three come from the camera's view box taken when the level starts.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec.h"
#include "game/play/Bounds.h"

namespace tr {
class BoxCollider2D;
class Camera;
}
namespace tr::kit {
class CharacterBehavior;
}

namespace tr::game {

class PlayerBounds : public Behaviour {
 public:
  enum class BoundsBehavior { Nothing = 0, Constrain = 1, Kill = 2 };

  BoundsBehavior Above = BoundsBehavior::Nothing;
  BoundsBehavior Below = BoundsBehavior::Nothing;
  BoundsBehavior Left = BoundsBehavior::Nothing;
  BoundsBehavior Right = BoundsBehavior::Nothing;

  static void DeclareFields(FieldList<PlayerBounds>& f);

  void Start() override;
  void Update() override;
  const Bounds& bounds() const { return _bounds; }

 protected:
  virtual void ApplyBoundsBehavior(BoundsBehavior behavior, Vec2 constrainedPosition);
  // Where the left test holds the player: the left edge of the current view. False when
  // there is none (no camera), and the left test does not run.
  virtual bool LeftEdge(float& left);

  Bounds _bounds;
  Ref<kit::CharacterBehavior> _player;
  Ref<BoxCollider2D> _boxCollider;

 private:
  // The view whose left edge holds the player, kept between frames: finding the main camera
  // searches the whole scene, which a level of thousands of objects would pay every frame.
  Ref<Camera> _view;
};

}  // namespace tr::game
