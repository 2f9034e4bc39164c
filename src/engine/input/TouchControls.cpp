/*
 * Keeps a list of fingers, each driving the pointer, a control or nothing, and derives the touch
 * state from it. Down, move and up events update the list; Publish then recomputes the pressed
 * flags and writes them to the virtual input. Pointer events skip that step and go straight to the
 * input. Fingers refer to controls by index into controls_.
 */
#include "engine/input/TouchControls.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tr {

namespace {

// Zero inside the rectangle. For x = 100, w = 50 and a point at 170, dx is max(-70, 0, 20) = 20.
float DistanceToRect(const Rect& r, Vec2 p) {
  const float dx = std::max({r.x - p.x, 0.0f, p.x - (r.x + r.w)});
  const float dy = std::max({r.y - p.y, 0.0f, p.y - (r.y + r.h)});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

TouchControls::TouchControls(VirtualInput& input, Vec2 viewSize) : input_(input) { SetViewSize(viewSize); }

void TouchControls::SetViewSize(Vec2 viewSize) {
  viewSize_ = viewSize;
  std::vector<TouchControl> fresh = TouchLayout::Build(viewSize);
  // Pressed flags move over by index, and fingers keep their indexes too, so this relies on Build
  // listing the controls in the same order for any size. On the constructor's call controls_ is
  // empty and nothing is copied.
  for (size_t i = 0; i < fresh.size() && i < controls_.size(); ++i) fresh[i].pressed = controls_[i].pressed;
  controls_ = std::move(fresh);
}

void TouchControls::SetShown(bool shown) {
  if (shown == shown_) return;
  shown_ = shown;
  // Publishing with no finger on a control releases them all. A finger resting on a control has to
  // move before it presses again.
  for (Finger& f : fingers_) f.control = -1;
  Publish();
}

int TouchControls::ControlIndexAt(Vec2 p) const {
  if (!shown_) return -1;
  // Hit areas overlap a little between neighbours: the control drawn nearest wins.
  int best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < controls_.size(); ++i) {
    if (!controls_[i].hitRect.Contains(p)) continue;
    const float d = DistanceToRect(controls_[i].rect, p);
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

std::optional<TouchControlKind> TouchControls::ControlAt(Vec2 p) const {
  const int i = ControlIndexAt(p);
  if (i < 0) return std::nullopt;
  return controls_[i].kind;
}

// The result points into fingers_, so adding or erasing a finger invalidates it.
TouchControls::Finger* TouchControls::Find(FingerId id) {
  for (Finger& f : fingers_)
    if (f.id == id) return &f;
  return nullptr;
}

void TouchControls::FingerDown(FingerId id, Vec2 p) {
  if (Find(id)) {  // a repeated down without an up: treat as a move
    FingerMove(id, p);
    return;
  }
  Finger f{id, false, ControlIndexAt(p), p};
  if (f.control < 0) {
    const bool pointerTaken = std::any_of(fingers_.begin(), fingers_.end(), [](const Finger& o) { return o.pointer; });
    if (!pointerTaken) {
      f.pointer = true;
      input_.PointerPress(p);
    }
  }
  // Stored even when it hit nothing and the pointer is taken, so that a later move can press a
  // control.
  fingers_.push_back(f);
  Publish();
}

void TouchControls::FingerMove(FingerId id, Vec2 p) {
  Finger* f = Find(id);
  if (!f) return;  // moves of a finger we never saw go down (it landed before we started)
  f->at = p;
  if (f->pointer) {
    input_.PointerMove(p);
    // Returning before the hit test keeps a pointer finger from pressing controls it slides over.
    return;
  }
  const int now = ControlIndexAt(p);
  if (now != f->control) {
    f->control = now;
    Publish();
  }
}

void TouchControls::FingerUp(FingerId id, Vec2 p) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == id; });
  if (it == fingers_.end()) return;
  if (it->pointer) input_.PointerRelease(p);
  // Erased before Publish, so its control is released unless another finger still holds it.
  fingers_.erase(it);
  Publish();
}

// There is no up position here, so the pointer is released where its finger was last seen.
void TouchControls::ReleaseAll() {
  for (const Finger& f : fingers_)
    if (f.pointer) input_.PointerRelease(f.at);
  fingers_.clear();
  Publish();
}

// Rebuilds the flags from all fingers instead of toggling them: with two fingers on Jump, lifting
// one leaves it pressed.
void TouchControls::Publish() {
  for (TouchControl& c : controls_) c.pressed = false;
  for (const Finger& f : fingers_)
    if (f.control >= 0) controls_[f.control].pressed = true;

  auto pressed = [&](TouchControlKind k) {
    return std::any_of(controls_.begin(), controls_.end(), [&](const TouchControl& c) { return c.kind == k && c.pressed; });
  };
  const bool left = pressed(TouchControlKind::Left), right = pressed(TouchControlKind::Right);
  const bool down = pressed(TouchControlKind::Down);
  // Both sides of the pad at once cancel out, as opposite keys do.
  input_.SetAxis(InputSource::Touch, Axis::Horizontal, (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f));
  // The down control drives both this axis and the Down button; touch gives no upward value.
  input_.SetAxis(InputSource::Touch, Axis::Vertical, down ? -1.0f : 0.0f);
  input_.SetButton(InputSource::Touch, Button::Down, down);
  input_.SetButton(InputSource::Touch, Button::Jump, pressed(TouchControlKind::Jump));
  input_.SetButton(InputSource::Touch, Button::Run, pressed(TouchControlKind::Run));
  input_.SetButton(InputSource::Touch, Button::Fire, pressed(TouchControlKind::Fire));
}

}  // namespace tr

