/*
 * Enters the UI component types in the shared ComponentRegistry. Button::Call searches it too, and
 * passes over a component whose type is not found there.
 */
#include "engine/ui/UIComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tr::ui {

// Graphic is not registered: it is abstract, and Image and Text take in its fields through
// Inherit.
void RegisterUIComponents() {
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, Canvas);
  TR_REGISTER_COMPONENT(r, RectTransform);
  TR_REGISTER_COMPONENT(r, Image);
  TR_REGISTER_COMPONENT(r, Text);
  TR_REGISTER_COMPONENT(r, Button);
}

}  // namespace tr::ui
