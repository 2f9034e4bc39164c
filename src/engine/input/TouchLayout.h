#pragma once
// Where the on-screen controls sit. Designed in a 1280 x 720 reference view: the
// left/right/down pad at the lower left, jump, run and fire at the lower right. Scaled
// to the actual view and anchored to its lower corners, so a view of another shape keeps
// the controls under the thumbs.
#include <vector>

#include "engine/math/Vec.h"

namespace tr {

enum class TouchControlKind { Left, Right, Down, Jump, Run, Fire };

struct TouchControl {
  TouchControlKind kind = TouchControlKind::Left;
  Rect rect;     // what to draw, view pixels (top-left origin, y down)
  Rect hitRect;  // what a finger hits: a little larger, and reaching past the view edge
  bool pressed = false;
};

class TouchLayout {
 public:
  static constexpr float kReferenceWidth = 1280;
  static constexpr float kReferenceHeight = 720;

  // The six controls for a view of `viewSize` pixels (Left, Right, Down, Jump, Run, Fire).
  static std::vector<TouchControl> Build(Vec2 viewSize);
};

}  // namespace tr
