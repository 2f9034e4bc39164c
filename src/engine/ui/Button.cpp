#include "engine/ui/Button.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/ui/UISystem.h"

namespace tr::ui {

void ButtonCall::DeclareFields(FieldList<ButtonCall>& f) {
  TR_FIELD(f, target);
  TR_FIELD(f, component);
  TR_FIELD(f, method);
  TR_FIELD(f, argument);
  TR_FIELD(f, textArgument);
}

void Button::DeclareFields(FieldList<Button>& f) {
  TR_FIELD(f, interactable);
  TR_FIELD(f, target);
  TR_FIELD(f, component);
  TR_FIELD(f, method);
  TR_FIELD(f, argument);
  TR_FIELD(f, textArgument);
  TR_FIELD(f, pressedColor);
  TR_FIELD(f, disabledColor);
  TR_FIELD(f, alsoCall);
}

void Button::Awake() {
  // The system that turns pointer presses into clicks exists once a button does.
  scene().System<UISystem>();
}

// Disabled wins over pressed, so a button switched off in mid-press shows the disabled look at
// once.
Color Button::CurrentTint() const {
  if (!interactable) return disabledColor;
  if (pressed_) return pressedColor;
  return Color{};
}

bool Button::Click() {
  // Copied: a listener may add or remove listeners.
  auto listeners = listeners_;
  for (auto& l : listeners) l();
  bool ok = method.empty() || Call(ButtonCall{target, component, method, argument, textArgument});
  const std::vector<ButtonCall> more = alsoCall;  // a call may change the list
  for (const ButtonCall& c : more) ok = Call(c) && ok;
  return ok;
}

bool Button::Call(const ButtonCall& call) {
  std::string where = gameObject().Path();
  GameObject* t = call.target.Get();
  if (!t) {
    Log::Error("button '" + where + "': its target object is not set or is gone (method '" + call.method + "')");
    return false;
  }
  for (const auto& c : t->components()) {
    if (c->IsDestroying()) continue;
    const ComponentType* type = ComponentRegistry::Instance().Find(*c);
    if (!type || (!call.component.empty() && type->name != call.component)) continue;
    if (const MethodInfo* m = type->Method(call.method)) {
      if (m->callWithText) m->callWithText(*c, call.textArgument);
      else if (m->callWithInt) m->callWithInt(*c, call.argument);
      else m->call(*c);
      return true;
    }
  }
  Log::Error("button '" + where + "': no method '" + call.method + "' on component '" + call.component + "' of '" +
             t->Path() + "'");
  return false;
}

}  // namespace tr::ui
