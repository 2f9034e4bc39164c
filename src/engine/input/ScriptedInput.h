#pragma once
// Plays an input script into a virtual input (source Script), for headless runs.
// Each frame: ApplyFrame(frame, input), then input.BeginFrame(), then the game's frame.
#include "engine/input/InputScript.h"
#include "engine/input/VirtualInput.h"

namespace tr {

class ScriptedInput {
 public:
  explicit ScriptedInput(InputScript script) : script_(std::move(script)) {}

  // Applies every change of frames up to and including `frame` not applied yet. Pointer
  // positions are scaled from the 1280 x 720 reference to `viewSize`.
  void ApplyFrame(long long frame, VirtualInput& input,
                  Vec2 viewSize = {InputScript::kReferenceWidth, InputScript::kReferenceHeight});
  bool Finished() const { return next_ >= script_.Changes().size(); }

 private:
  InputScript script_;
  size_t next_ = 0;
  Vec2 pointerAt_;  // where the script last put the pointer (view pixels)
};

}  // namespace tr
