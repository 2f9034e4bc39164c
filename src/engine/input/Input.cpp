#include "engine/input/Input.h"

namespace tr {

namespace {
VirtualInput*& CurrentSlot() {
  static VirtualInput* current = nullptr;
  return current;
}
}  // namespace

VirtualInput& Input::Current() {
  if (VirtualInput* v = CurrentSlot()) return *v;
  static VirtualInput idle;  // nobody feeds it: every read is "not pressed", axes 0
  return idle;
}

Input::Use::Use(VirtualInput& input) : previous_(CurrentSlot()) { CurrentSlot() = &input; }
Input::Use::~Use() { CurrentSlot() = previous_; }

}  // namespace tr
