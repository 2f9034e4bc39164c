#include "engine/input/InputRecorder.h"

#include <algorithm>

namespace tr {

void InputRecorder::Button(long long frame, tr::Button b, bool down) {
  InputChange c;
  c.frame = frame;
  c.kind = InputChange::Kind::Button;
  c.button = b;
  c.down = down;
  script_.Add(c);
  held_[static_cast<int>(b)] = down;
}

void InputRecorder::Record(const VirtualInput& input, Vec2 viewSize) {
  const long long frame = std::max(0LL, input.FrameIndex());
  for (tr::Button b : kAllButtons) {
    // The shortest run of presses and releases that starts where the last frame ended,
    // holds every edge this frame saw and ends where this frame ended: a tap inside one
    // frame is "down, up", a release and a new press inside one frame is "up, down".
    bool needDown = input.GetButtonDown(b), needUp = input.GetButtonUp(b);
    const bool end = input.GetButton(b);
    while (needDown || needUp || held_[static_cast<int>(b)] != end) {
      const bool press = !held_[static_cast<int>(b)];
      Button(frame, b, press);
      (press ? needDown : needUp) = false;
    }
  }
  for (Axis a : kAllAxes) {
    const float v = input.GetAxis(a);
    if (v == axes_[static_cast<int>(a)]) continue;
    InputChange c;
    c.frame = frame;
    c.kind = InputChange::Kind::Axis;
    c.axis = a;
    c.value = v;
    script_.Add(c);
    axes_[static_cast<int>(a)] = v;
  }

  const PointerState& p = input.Pointer();
  const Vec2 scale{InputScript::kReferenceWidth / viewSize.x, InputScript::kReferenceHeight / viewSize.y};
  auto reference = [&](Vec2 v) {
    return Vec2{std::clamp(v.x * scale.x, 0.0f, InputScript::kReferenceWidth),
                std::clamp(v.y * scale.y, 0.0f, InputScript::kReferenceHeight)};
  };
  auto pointer = [&](InputChange::Kind kind, Vec2 at) {
    InputChange c;
    c.frame = frame;
    c.kind = kind;
    c.position = at;
    script_.Add(c);
  };
  const Vec2 now = reference(p.position);
  bool needDown = p.down, needUp = p.up;
  while (needDown || needUp || pointerHeld_ != p.held) {
    if (!pointerHeld_) {
      pointer(InputChange::Kind::PointerDown, pointerAt_ = reference(p.downPosition));
      needDown = false;
    } else {
      if (now != pointerAt_) pointer(InputChange::Kind::PointerMove, pointerAt_ = now);
      pointer(InputChange::Kind::PointerUp, {});
      needUp = false;
    }
    pointerHeld_ = !pointerHeld_;
  }
  if (pointerHeld_ && now != pointerAt_) pointer(InputChange::Kind::PointerMove, pointerAt_ = now);
}

}  // namespace tr
