/*
 * Draws one line of text: scales the font size to view pixels, measures the text to centre it
 * vertically, and lets the alignment choose the point handed to the renderer.
 */
#include "engine/ui/Text.h"

#include "engine/core/Reflection.h"
#include "engine/platform/Renderer.h"

namespace tr::ui {

void Text::DeclareFields(FieldList<Text>& f) {
  f.Inherit<Graphic>();
  TR_FIELD(f, text);
  TR_FIELD(f, fontSize);
  TR_ENUM(f, alignment, "Left", "Center", "Right");
  TR_FIELD(f, outline);
}

void Text::Draw(UIDrawContext& ctx, const Rect& rect) {
  if (text.empty() || fontSize <= 0) return;
  TextStyle style;
  style.pixelSize = fontSize * ctx.scale;
  style.color = DrawColor();
  style.outline = outline;
  Vec2 size = ctx.renderer.MeasureText(text, style);
  // Text 20 high in a rectangle 60 high starts 20 below its top edge.
  Vec2 at{rect.x, rect.y + (rect.h - size.y) * 0.5f};
  // The style's align and at.x must change together: the point is the rectangle's left edge,
  // middle or right edge, and the text is placed relative to it.
  switch (alignment) {
    case Alignment::Left: style.align = TextAlign::Left; break;
    case Alignment::Center: style.align = TextAlign::Center; at.x = rect.x + rect.w * 0.5f; break;
    case Alignment::Right: style.align = TextAlign::Right; at.x = rect.x + rect.w; break;
  }
  ctx.renderer.DrawText(text, at, style);
}

}  // namespace tr::ui
