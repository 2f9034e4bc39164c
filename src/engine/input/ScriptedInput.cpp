/*
 * Walks the frame-sorted changes once with next_ as the cursor and passes each due change to the
 * virtual input, scaling pointer positions on the way.
 */
#include "engine/input/ScriptedInput.h"

namespace tr {

void ScriptedInput::ApplyFrame(long long frame, VirtualInput& input, Vec2 viewSize) {
  const auto& changes = script_.Changes();
  const Vec2 scale{viewSize.x / InputScript::kReferenceWidth, viewSize.y / InputScript::kReferenceHeight};
  // Using <= catches up on skipped frames: after frame 3, a call for 6 applies 4, 5 and 6.
  for (; next_ < changes.size() && changes[next_].frame <= frame; ++next_) {
    const InputChange& c = changes[next_];
    const Vec2 at{c.position.x * scale.x, c.position.y * scale.y};
    switch (c.kind) {
      case InputChange::Kind::Button: input.SetButton(InputSource::Script, c.button, c.down); break;
      case InputChange::Kind::Axis: input.SetAxis(InputSource::Script, c.axis, c.value); break;
      case InputChange::Kind::PointerDown: input.PointerPress(pointerAt_ = at); break;
      case InputChange::Kind::PointerMove: input.PointerMove(pointerAt_ = at); break;
      // An up change carries no position, so the last one is used.
      case InputChange::Kind::PointerUp: input.PointerRelease(pointerAt_); break;
    }
  }
}

}  // namespace tr
