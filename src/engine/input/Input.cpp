/*
 * Keeps a pointer to the installed input in a per-engine slot and falls back to that slot's idle
 * input when it is null.
 */
#include "engine/input/Input.h"

#include "engine/core/EngineSlot.h"

namespace tr {

namespace {
struct EngineInput {
  VirtualInput* installed = nullptr;
  VirtualInput idle;  // nobody feeds it: every read is "not pressed", axes 0
};
const EngineSlot<EngineInput> engineInput;
}  // namespace

VirtualInput& Input::Of(Engine& engine) {
  EngineInput& in = engineInput.Of(engine);
  return in.installed ? *in.installed : in.idle;
}

// The old pointer is saved before the body overwrites it; restoring a null brings the idle input
// back.
Input::Use::Use(Engine& engine, VirtualInput& input) : engine_(engine), previous_(engineInput.Of(engine).installed) {
  engineInput.Of(engine).installed = &input;
}

Input::Use::~Use() { engineInput.Of(engine_).installed = previous_; }

}  // namespace tr
