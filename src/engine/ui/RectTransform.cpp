/*
 * Turns a widget's anchors, pivot, offset and size into a rectangle inside its parent's.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/Reflection.h"

namespace tr::ui {

void RectTransform::DeclareFields(FieldList<RectTransform>& f) {
  TR_FIELD(f, anchorMin);
  TR_FIELD(f, anchorMax);
  TR_FIELD(f, pivot);
  TR_FIELD(f, anchoredPosition);
  TR_FIELD(f, sizeDelta);
}

Rect RectTransform::Layout(const Rect& parent) const {
  float w = (anchorMax.x - anchorMin.x) * parent.w + sizeDelta.x;
  float h = (anchorMax.y - anchorMin.y) * parent.h + sizeDelta.y;
  // The pivot also picks the point between the anchors. With anchors 0 to 1, pivot 0.5 and
  // sizeDelta -40 in a parent 1280 wide, w is 1240, ax 640 and the left edge 20: a margin of 20 on
  // both sides.
  float ax = parent.x + (anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x) * parent.w + anchoredPosition.x;
  float ay = parent.y + (anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y) * parent.h + anchoredPosition.y;
  return Rect{ax - pivot.x * w, ay - pivot.y * h, w, h};
}

}  // namespace tr::ui
