#pragma once
// A sprite ("<atlas>:<frame>") stretched over the widget's rectangle and tinted by
// `color`; without a sprite, a plain rectangle of `color` (panels, dark overlays).
#include <string>

#include "engine/ui/Graphic.h"

namespace tr::ui {

class Image : public Graphic {
 public:
  std::string sprite;
  bool preserveAspect = false;  // fit the sprite inside the rectangle instead of stretching it

  static void DeclareFields(FieldList<Image>& f);
  void Draw(UIDrawContext& ctx, const Rect& rect) override;
};

}  // namespace tr::ui
