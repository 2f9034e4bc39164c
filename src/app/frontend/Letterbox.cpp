/*
 * Fits a fixed-aspect view into an output and shifts points into that view's coordinates.
 */
#include "app/frontend/Letterbox.h"

namespace tr::frontend {

ViewRect Letterbox(int outW, int outH, int aspectW, int aspectH) {
  if (outW <= 0 || outH <= 0 || aspectW <= 0 || aspectH <= 0) return {};
  // Integer math: which side limits the view, decided without rounding.
  ViewRect v;
  // Compares outW/outH with aspectW/aspectH by cross-multiplying, in long long so the products
  // cannot overflow. For 1000x500 at 16:9, 9000 > 8000: the height limits, and w is 500 * 16 / 9 =
  // 888.
  if (static_cast<long long>(outW) * aspectH > static_cast<long long>(outH) * aspectW) {
    v.h = outH;
    v.w = static_cast<int>(static_cast<long long>(outH) * aspectW / aspectH);
  } else {
    v.w = outW;
    v.h = static_cast<int>(static_cast<long long>(outW) * aspectH / aspectW);
  }
  // A 1x1 output would truncate h to 9 / 16 = 0; the view keeps at least one pixel each way.
  if (v.w < 1) v.w = 1;
  if (v.h < 1) v.h = 1;
  v.x = (outW - v.w) / 2;
  v.y = (outH - v.h) / 2;
  return v;
}

Vec2 WindowToView(const ViewRect& view, Vec2 p) {
  return {p.x - static_cast<float>(view.x), p.y - static_cast<float>(view.y)};
}

bool ViewContains(const ViewRect& view, Vec2 p) {
  // Expects p before WindowToView; the right and bottom edges are exclusive.
  return p.x >= view.x && p.y >= view.y && p.x < view.x + view.w && p.y < view.y + view.h;
}

}  // namespace tr::frontend
