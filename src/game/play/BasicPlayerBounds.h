#pragma once
// The scene levels' player bounds: the same four edge rules and frame step as
// PlayerBounds, but the rectangle is the level's own (BasicLevelManager's LevelBounds,
// taken at start), the left edge stays where the level begins, the character is the scene
// levels' BasicCharacterBehavior, and a Kill edge kills through BasicLevelManager.
#include "game/play/PlayerBounds.h"

namespace tr::game {

class BasicPlayerBounds : public PlayerBounds {
 public:
  static void DeclareFields(FieldList<BasicPlayerBounds>& f);
  void Start() override;

 protected:
  void ApplyBoundsBehavior(BoundsBehavior behavior, Vec2 constrainedPosition) override;
  bool LeftEdge(float& left) override;
};

}  // namespace tr::game
