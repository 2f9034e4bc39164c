/*
 * Follows one press from touch to release. OnFrameEnd hands the pointer to HandlePointer, which
 * keeps the button that was hit in pressed_ and asks ButtonAt whether the pointer is still over
 * it. The button's own pressed_ flag is only the look, and goes off while the pointer is
 * elsewhere.
 */
#include "engine/ui/UISystem.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UILayout.h"

namespace tr::ui {

void UISystem::OnFrameEnd() {
  Renderer& r = scene_->engine().renderer();
  HandlePointer(Input::Of(scene_->engine()).Pointer(), r.Width(), r.Height());
}

Button* UISystem::ButtonAt(Vec2 p, int viewWidth, int viewHeight) const {
  std::vector<UIElement> elements = LayOutUI(*scene_, viewWidth, viewHeight);
  // Backwards through the draw order, so the topmost element is tried first.
  for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
    if (!it->rect.Contains(p)) continue;
    GameObject& go = *it->object;
    Button* b = go.GetComponent<Button>();
    bool catches = b && b->isActiveAndEnabled();
    if (!catches) {
      for (Graphic* g : go.GetComponents<Graphic>()) catches = catches || (g->raycastTarget && g->isActiveAndEnabled());
    }
    if (!catches) continue;
    // A graphic inside a button (its icon) counts as the button.
    Button* owner = b && b->isActiveAndEnabled() ? b : go.GetComponentInParent<Button>();
    // A button that is switched off still swallows the tap: null ends the search instead of
    // passing it to what lies beneath.
    if (owner && (!owner->isActiveAndEnabled() || !owner->interactable)) return nullptr;
    return owner;
  }
  return nullptr;
}

void UISystem::HandlePointer(const PointerState& pointer, int viewWidth, int viewHeight) {
  if (pointer.down) {
    if (Button* old = pressed_.Get()) old->pressed_ = false;
    // The place of the press counts, not the current position, which may already have moved within
    // the same frame.
    pressed_ = ButtonAt(pointer.downPosition, viewWidth, viewHeight);
  }
  Button* b = pressed_.Get();
  if (!b) return;
  // A button disabled in mid-press loses the press for good; enabling it again needs a new one.
  if (!b->isActiveAndEnabled() || !b->interactable) {
    b->pressed_ = false;
    pressed_ = nullptr;
    return;
  }
  bool over = ButtonAt(pointer.position, viewWidth, viewHeight) == b;
  if (pointer.held) {
    b->pressed_ = over;  // sliding off shows the normal look; sliding back presses again
    return;
  }
  // Both states are cleared before Click, because a listener may disable or destroy the button; b
  // is not touched after the call.
  b->pressed_ = false;
  pressed_ = nullptr;
  if (pointer.up && over) b->Click();
}

}  // namespace tr::ui
