#pragma once
// Draws one sprite frame at its object's transform. The sprite is named "<atlas>:<frame>":
// assets/sprites/<atlas>.png with its frame table assets/sprites/<atlas>.json
// ({"frames": {"<frame>": {"x","y","w","h","px","py"}}}, pivot px,py in 0..1 from the
// frame's bottom-left). 32 pixels make one world unit. Drawing is the render system's.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr {

class SpriteRenderer : public Behaviour {
 public:
  std::string sprite;  // "<atlas>:<frame>", empty draws nothing
  Color color{};       // tint (the material colour)
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;

  static void DeclareFields(FieldList<SpriteRenderer>& f);

  // The world rectangle the sprite covers where the game sees its object (the frame placed
  // by its pivot, through the transform, flips included). A sprite without a frame covers
  // nothing: an empty rectangle at the object's position.
  Rect bounds() const;
};

}  // namespace tr
