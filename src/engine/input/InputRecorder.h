#pragma once
// Writes down what a player does as an input script, so that a session played in the
// window (--record FILE) can be run again headless and give the same frames.
// Call Record once per frame, right after VirtualInput::BeginFrame().
#include <array>

#include "engine/input/InputScript.h"
#include "engine/input/VirtualInput.h"

namespace tr {

class InputRecorder {
 public:
  // Notes the frame's changes; pointer positions are stored in the 1280 x 720 reference.
  void Record(const VirtualInput& input,
              Vec2 viewSize = {InputScript::kReferenceWidth, InputScript::kReferenceHeight});
  const InputScript& Script() const { return script_; }

 private:
  void Button(long long frame, tr::Button b, bool down);

  InputScript script_;
  std::array<bool, kButtonCount> held_{};
  std::array<float, kAxisCount> axes_{};
  bool pointerHeld_ = false;
  Vec2 pointerAt_;
};

}  // namespace tr
