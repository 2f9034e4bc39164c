#pragma once
// Where game code finds the virtual input its engine's frames read. Whoever runs an
// engine's frame loop (the window, the headless runner, a test) owns a VirtualInput and
// installs it on that engine with Input::Use; an engine nobody installed one on reads an
// idle input of its own that never reads pressed.
#include "engine/input/VirtualInput.h"

namespace tr {

class Engine;

class Input {
 public:
  static VirtualInput& Of(Engine& engine);

  // Installs `input` on `engine` for this object's lifetime, then puts back whatever that
  // engine had before (scopes nest). The engine must outlive the scope.
  class Use {
   public:
    Use(Engine& engine, VirtualInput& input);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    Engine& engine_;
    VirtualInput* previous_;
  };
};

}  // namespace tr
