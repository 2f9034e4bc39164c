#pragma once
// The root of a UI tree. Everything below it is laid out in a reference view of
// referenceWidth x referenceHeight units (1280 x 720), scaled uniformly to fit the actual
// view. Canvas units have their origin at the lower-left, y up; widgets are drawn on top
// of the scene, canvases in increasing sortingOrder.
#include "engine/core/Behaviour.h"

namespace tr::ui {

class Canvas : public Behaviour {
 public:
  float referenceWidth = 1280;
  float referenceHeight = 720;
  int sortingOrder = 0;

  static void DeclareFields(FieldList<Canvas>& f);

  // View pixels per canvas unit for a view of that size.
  float ScaleFactor(int viewWidth, int viewHeight) const;
};

}  // namespace tr::ui
