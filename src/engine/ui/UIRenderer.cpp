/*
 * Draws the two overlays: the scene's widgets and the touch pads. DrawUI takes the elements of
 * LayOutUI in order, so later ones cover earlier ones, and lets each enabled Graphic draw itself
 * in its element's rectangle. DrawTouchControls first tries a control's atlas sprite and, when
 * that fails, builds the pad from two fills and a symbol.
 */
#include "engine/ui/UIRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/input/TouchLayout.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIDraw.h"
#include "engine/ui/UILayout.h"

namespace tr::ui {

void DrawUI(const Scene& scene, Renderer& renderer, SpriteAtlases& sprites) {
  for (const UIElement& e : LayOutUI(scene, renderer.Width(), renderer.Height())) {
    UIDrawContext ctx{renderer, sprites, e.scale};
    // Several graphics on one object share its rectangle. Disabling one hides only that graphic,
    // since child objects have elements of their own in the list.
    for (Graphic* g : e.object->GetComponents<Graphic>()) {
      if (g->isActiveAndEnabled()) g->Draw(ctx, e.rect);
    }
  }
}

namespace {
const char* SpriteName(TouchControlKind k) {
  switch (k) {
    case TouchControlKind::Left: return "ui:touch_pad_left";
    case TouchControlKind::Right: return "ui:touch_pad_right";
    case TouchControlKind::Down: return "ui:touch_pad_down";
    case TouchControlKind::Jump: return "ui:touch_jump";
    case TouchControlKind::Run: return "ui:touch_run";
    case TouchControlKind::Fire: return "ui:touch_fire";
  }
  return "";
}

// The pad's art from the UI atlas, fitted into the control's square; false without it.
bool DrawControlSprite(Renderer& renderer, SpriteAtlases& sprites, const TouchControl& c) {
  const SpriteFrame* f = sprites.Find(SpriteName(c.kind));
  // Each failing check returns before anything is drawn, so the caller's plain pad never lands on
  // a half-drawn one.
  if (!f || f->pixels.w <= 0 || f->pixels.h <= 0) return false;
  TextureInfo tex = renderer.LoadTexture(f->texturePath);
  if (!tex.texture || tex.width <= 0 || tex.height <= 0) return false;
  float side = std::min(c.rect.w, c.rect.h) * (c.pressed ? 0.94f : 1.0f);  // pressed pads sink a little
  // Centred in the control: a held 100 x 80 control gives side 75.2, moved in by 12.4 and 2.4.
  Rect dst{c.rect.x + (c.rect.w - side) * 0.5f, c.rect.y + (c.rect.h - side) * 0.5f, side, side};
  Rect uv{f->pixels.x / tex.width, f->pixels.y / tex.height, f->pixels.w / tex.width, f->pixels.h / tex.height};
  // The white tint leaves the art's colours as they are; only the opacity changes with the press.
  DrawRectQuad(renderer, tex.texture, dst, uv, Color{1, 1, 1, c.pressed ? 0.95f : 0.6f});
  return true;
}

// The arrows are written as UTF-8 bytes, so they do not depend on the encoding the compiler
// assumes for the source.
const char* Symbol(TouchControlKind k) {
  switch (k) {
    case TouchControlKind::Left: return "\xE2\x97\x80";   // ◀
    case TouchControlKind::Right: return "\xE2\x96\xB6";  // ▶
    case TouchControlKind::Down: return "\xE2\x96\xBC";   // ▼
    case TouchControlKind::Jump: return "JUMP";
    case TouchControlKind::Run: return "RUN";
    case TouchControlKind::Fire: return "FIRE";
  }
  return "";
}
}  // namespace

void DrawTouchControls(Renderer& renderer, SpriteAtlases& sprites, const std::vector<TouchControl>& controls) {
  for (const TouchControl& c : controls) {
    if (DrawControlSprite(renderer, sprites, c)) continue;
    // Without the atlas: plain translucent pads with their symbols.
    float a = c.pressed ? 0.55f : 0.28f;
    FillRect(renderer, c.rect, Color{1, 1, 1, a});
    // A darker inner face gives the pad an edge on light backgrounds.
    float inset = std::max(2.0f, std::min(c.rect.w, c.rect.h) * 0.06f);
    // A pad 100 across gets an edge of 6; one 20 across would get 1.2, raised to 2. At 4 or less
    // no inner face is left, and DrawRectQuad skips it.
    FillRect(renderer, Rect{c.rect.x + inset, c.rect.y + inset, c.rect.w - 2 * inset, c.rect.h - 2 * inset},
             Color{0.08f, 0.08f, 0.12f, c.pressed ? 0.35f : 0.22f});
    TextStyle s;
    const bool word = c.kind == TouchControlKind::Jump || c.kind == TouchControlKind::Run ||
                      c.kind == TouchControlKind::Fire;
    // A word is wider than a single arrow and gets smaller letters: 26 against 45 on a pad 100
    // across.
    s.pixelSize = std::min(c.rect.w, c.rect.h) * (word ? 0.26f : 0.45f);
    s.color = Color{1, 1, 1, c.pressed ? 0.95f : 0.7f};
    s.align = TextAlign::Center;
    // Measured once the size is set, because the height centres the line vertically; horizontally
    // the Center alignment does it from the pad's middle.
    Vec2 size = renderer.MeasureText(Symbol(c.kind), s);
    renderer.DrawText(Symbol(c.kind), {c.rect.x + c.rect.w * 0.5f, c.rect.y + (c.rect.h - size.y) * 0.5f}, s);
  }
}

}  // namespace tr::ui
