#pragma once
// The game always draws a 16:9 view; a window of any other shape gets black bars
// (left and right when it is wider, top and bottom when it is taller). Pure math, so
// the mapping is tested without a window.
#include "engine/math/Vec.h"

namespace tr::frontend {

struct ViewRect {
  int x = 0, y = 0, w = 0, h = 0;  // output pixels, top-left origin
  constexpr bool operator==(const ViewRect&) const = default;
};

// The largest rectangle of aspect `aspectW:aspectH` centred in an output of `outW` x `outH`.
ViewRect Letterbox(int outW, int outH, int aspectW = 16, int aspectH = 9);

// Window pixel -> view pixel (may fall outside the view when the point is in a bar).
Vec2 WindowToView(const ViewRect& view, Vec2 windowPixel);
bool ViewContains(const ViewRect& view, Vec2 windowPixel);

}  // namespace tr::frontend
