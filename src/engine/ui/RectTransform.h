#pragma once
// Where a widget sits inside its parent's rectangle, in canvas units (y up):
// anchorMin/anchorMax are fractions of the parent rectangle (equal anchors pin a point,
// different ones stretch), pivot is the fraction of the widget's own size placed at
// the anchor point plus anchoredPosition, and sizeDelta is the size beyond the anchors'
// span (the whole size when the anchors are equal). An object under a canvas without one
// fills its parent's rectangle.
#include "engine/core/Component.h"
#include "engine/math/Vec.h"

namespace tr::ui {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition{};
  Vec2 sizeDelta{100, 100};

  static void DeclareFields(FieldList<RectTransform>& f);

  // This widget's rectangle (lower-left corner, y up) given its parent's.
  Rect Layout(const Rect& parent) const;
};

}  // namespace tr::ui
