#pragma once
// A widget that draws something inside its rectangle: the base of Image and Text.
// raycastTarget widgets catch the pointer, so a panel drawn over a button keeps taps
// from reaching it.
#include "engine/core/Behaviour.h"
#include "engine/math/Vec.h"

namespace tr {
class Renderer;
class SpriteAtlases;
}  // namespace tr

namespace tr::ui {

struct UIDrawContext {
  Renderer& renderer;
  SpriteAtlases& sprites;
  float scale = 1;  // view pixels per canvas unit
};

class Graphic : public Behaviour {
 public:
  Color color{};
  bool raycastTarget = true;

  static void DeclareFields(FieldList<Graphic>& f);

  // `rect` is in view pixels (top-left origin, y down).
  virtual void Draw(UIDrawContext& ctx, const Rect& rect) = 0;

 protected:
  // The colour with the look of a Button on the same object (pressed, disabled) applied.
  Color DrawColor() const;
};

}  // namespace tr::ui
