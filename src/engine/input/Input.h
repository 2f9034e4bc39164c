#pragma once
// Where game code finds the virtual input of the running frame loop. Whoever runs the
// loop (the window, the headless runner, a test) owns a VirtualInput and installs it
// with Input::Use; when nobody has, Current() is an idle input that never reads pressed.
#include "engine/input/VirtualInput.h"

namespace tr {

class Input {
 public:
  static VirtualInput& Current();

  // Installs `input` as the current one for this object's lifetime, then puts back
  // whatever was current before (scopes nest).
  class Use {
   public:
    explicit Use(VirtualInput& input);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    VirtualInput* previous_;
  };
};

}  // namespace tr
