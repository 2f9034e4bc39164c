#pragma once
// Turns the primary pointer into button presses and clicks, once a frame at the frame's
// end (after LateUpdate), which also runs while the game-time scale is 0. The topmost
// widget under the pointer takes it: a button, or a raycast-target graphic that blocks
// what lies beneath (a dark overlay over the HUD). A click needs the press and the
// release on the same button.
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Vec.h"

namespace tr {
struct PointerState;
}

namespace tr::ui {

class Button;

class UISystem : public SceneSystem {
 public:
  void OnFrameEnd() override;
  // One frame of pointer handling for a view of that size (OnFrameEnd passes the
  // renderer's size and the current input's pointer).
  void HandlePointer(const PointerState& pointer, int viewWidth, int viewHeight);
  // The button under a view pixel, or null (also when a graphic covers it).
  Button* ButtonAt(Vec2 viewPixel, int viewWidth, int viewHeight) const;

 private:
  Ref<Button> pressed_;
};

}  // namespace tr::ui
