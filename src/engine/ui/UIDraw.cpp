/*
 * Builds tinted rectangles out of two triangles and turns float colours into bytes, for widgets
 * and touch pads alike.
 */
#include "engine/ui/UIDraw.h"

#include <algorithm>
#include <cmath>

namespace tr::ui {

// Clamped before the cast, so channels outside 0..1 saturate instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
uint8_t ColorByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void DrawRectQuad(Renderer& r, TextureId texture, const Rect& rect, const Rect& uv, Color c) {
  // Empty or inverted rectangles and fully transparent colours cost no draw call.
  if (rect.w <= 0 || rect.h <= 0 || c.a <= 0) return;
  uint8_t cr = ColorByte(c.r), cg = ColorByte(c.g), cb = ColorByte(c.b), ca = ColorByte(c.a);
  Vertex v[4] = {
      {{rect.x, rect.y}, cr, cg, cb, ca, {uv.x, uv.y}},
      {{rect.x + rect.w, rect.y}, cr, cg, cb, ca, {uv.x + uv.w, uv.y}},
      {{rect.x + rect.w, rect.y + rect.h}, cr, cg, cb, ca, {uv.x + uv.w, uv.y + uv.h}},
      {{rect.x, rect.y + rect.h}, cr, cg, cb, ca, {uv.x, uv.y + uv.h}},
  };
  static const int kIdx[6] = {0, 1, 2, 0, 2, 3};
  r.DrawGeometry(texture, v, 4, kIdx, 6);
}

}  // namespace tr::ui
