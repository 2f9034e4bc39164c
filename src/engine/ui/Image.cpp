/*
 * Draws a widget's rectangle as a tinted sprite, or as a plain fill when no sprite is named. The
 * sprite name leads to an atlas frame, the frame to its texture, and the texture's size turns the
 * frame's pixels into texture fractions.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/core/Reflection.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/ui/UIDraw.h"

namespace tr::ui {

void Image::DeclareFields(FieldList<Image>& f) {
  f.Inherit<Graphic>();
  TR_FIELD(f, sprite);
  TR_FIELD(f, preserveAspect);
}

void Image::Draw(UIDrawContext& ctx, const Rect& rect) {
  Color c = DrawColor();
  if (sprite.empty()) {
    FillRect(ctx.renderer, rect, c);
    return;
  }
  const SpriteFrame* frame = ctx.sprites.Find(sprite);
  if (!frame) return;  // reported by the atlas lookup
  TextureInfo tex = ctx.renderer.LoadTexture(frame->texturePath);
  if (!tex.texture || tex.width <= 0 || tex.height <= 0) return;
  // A frame 32 wide at x 64 in a texture 256 wide gives x 0.25 and w 0.125.
  Rect uv{frame->pixels.x / tex.width, frame->pixels.y / tex.height, frame->pixels.w / tex.width,
          frame->pixels.h / tex.height};
  Rect dst = rect;
  if (preserveAspect && frame->pixels.w > 0 && frame->pixels.h > 0) {
    // The tighter side sets the scale: a 50 x 100 frame in a 200 x 100 rectangle gives min(4, 1) =
    // 1, stays 50 wide and moves 75 to the right.
    float s = std::min(rect.w / frame->pixels.w, rect.h / frame->pixels.h);
    dst.w = frame->pixels.w * s;
    dst.h = frame->pixels.h * s;
    dst.x = rect.x + (rect.w - dst.w) * 0.5f;
    dst.y = rect.y + (rect.h - dst.h) * 0.5f;
  }
  DrawRectQuad(ctx.renderer, tex.texture, dst, uv, c);
}

}  // namespace tr::ui
