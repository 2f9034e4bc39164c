/*
 * Computes how many view pixels one canvas unit takes.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/Reflection.h"

namespace tr::ui {

void Canvas::DeclareFields(FieldList<Canvas>& f) {
  TR_FIELD(f, referenceWidth);
  TR_FIELD(f, referenceHeight);
  TR_FIELD(f, sortingOrder);
}

float Canvas::ScaleFactor(int viewWidth, int viewHeight) const {
  // The fallback of 1 keeps LayOutUI, which divides by this scale, from dividing by zero.
  if (referenceWidth <= 0 || referenceHeight <= 0 || viewWidth <= 0 || viewHeight <= 0) return 1;
  // The smaller ratio wins, so the reference view fits whole: 1920 x 1440 gives min(1.5, 2) = 1.5.
  return std::min(static_cast<float>(viewWidth) / referenceWidth, static_cast<float>(viewHeight) / referenceHeight);
}

}  // namespace tr::ui
