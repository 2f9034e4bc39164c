#include "engine/ui/UIComponents.h"

#include "engine/core/Reflection.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace tr::ui {

void RegisterUIComponents() {
  static const bool registered = [] {
    auto& r = ComponentRegistry::Instance();
    r.Register<Canvas>("Canvas");
    r.Register<RectTransform>("RectTransform");
    r.Register<Image>("Image");
    r.Register<Text>("Text");
    r.Register<Button>("Button");
    return true;
  }();
  (void)registered;
}

}  // namespace tr::ui
