#pragma once
// Axis-aligned quads in view pixels: what widgets and the touch-control overlay draw.
#include "engine/math/Vec.h"
#include "engine/platform/Renderer.h"

namespace tr::ui {

// `uv` in 0..1 of the texture (x, y top-left); ignored without a texture.
void DrawRectQuad(Renderer& r, TextureId texture, const Rect& rect, const Rect& uv, Color color);
inline void FillRect(Renderer& r, const Rect& rect, Color color) { DrawRectQuad(r, {}, rect, {0, 0, 1, 1}, color); }

uint8_t ColorByte(float channel);

}  // namespace tr::ui
