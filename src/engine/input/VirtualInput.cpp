/*
 * Keeps the live input apart from the snapshot the game reads. The setters write one slot per
 * source and note button edges as they happen; the pointer calls do the same for a single shared
 * pointer. BeginFrame copies all of it into the frame state and clears only the edges, so held
 * buttons, axis values and the pointer position last until a source changes them. Queries by name
 * resolve the string to an enum, then read that same snapshot.
 */
#include "engine/input/VirtualInput.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace tr {

bool VirtualInput::ButtonLive::Merged() const {
  return std::any_of(bySource.begin(), bySource.end(), [](bool b) { return b; });
}

void VirtualInput::SetButton(InputSource source, Button button, bool held) {
  ButtonLive& b = live_[Index(button)];
  const bool before = b.Merged();
  b.bySource[static_cast<int>(source)] = held;
  const bool after = b.Merged();
  // Edges are of the merged button: a second source pressing a held button is no new press.
  if (!before && after) b.pressed = true;
  // With two sources holding the button, the first to let go leaves it merged as held, so only the
  // last one sets this edge.
  if (before && !after) b.released = true;
}

void VirtualInput::SetAxis(InputSource source, Axis axis, float value) {
  // Tested before the clamp: NaN would pass through std::clamp, and infinity would turn into full
  // deflection.
  if (!std::isfinite(value)) value = 0;
  axisBySource_[static_cast<int>(axis)][static_cast<int>(source)] = std::clamp(value, -1.0f, 1.0f);
}

// Goes through the setters, so a button that only this source held still gets its release edge at
// the next latch.
void VirtualInput::ReleaseSource(InputSource source) {
  for (Button b : kAllButtons) SetButton(source, b, false);
  for (Axis a : kAllAxes) SetAxis(source, a, 0);
}

bool VirtualInput::SourceHolds(InputSource source, Button button) const {
  return live_[Index(button)].bySource[static_cast<int>(source)];
}

float VirtualInput::SourceAxis(InputSource source, Axis axis) const {
  return axisBySource_[static_cast<int>(axis)][static_cast<int>(source)];
}

void VirtualInput::PointerPress(Vec2 p) {
  pointerLive_.position = p;
  if (pointerLive_.held) return;
  pointerLive_.held = true;
  pointerLive_.pressed = true;
  pointerLive_.downPosition = p;
}

void VirtualInput::PointerMove(Vec2 p) { pointerLive_.position = p; }

void VirtualInput::PointerRelease(Vec2 p) {
  if (!pointerLive_.held) return;
  pointerLive_.position = p;
  pointerLive_.held = false;
  pointerLive_.released = true;
}

void VirtualInput::BeginFrame() {
  for (int i = 0; i < kButtonCount; ++i) {
    ButtonLive& l = live_[i];
    frame_[i] = {l.pressed, l.Merged(), l.released};
    // Cleared once copied, so an edge shows in one frame only; bySource stays, as it is the held
    // state.
    l.pressed = l.released = false;
  }
  for (int a = 0; a < kAxisCount; ++a) {
    // The strongest source wins and nothing is summed: 0.4 and -0.9 give -0.9.
    float best = 0;
    for (float v : axisBySource_[a])
      if (std::fabs(v) > std::fabs(best)) best = v;  // strict: the earlier source wins a tie
    axes_[a] = best;
  }
  pointer_.position = pointerLive_.position;
  pointer_.downPosition = pointerLive_.downPosition;
  pointer_.held = pointerLive_.held;
  pointer_.down = pointerLive_.pressed;
  pointer_.up = pointerLive_.released;
  pointerLive_.pressed = pointerLive_.released = false;
  ++frameIndex_;
}

Button VirtualInput::NamedButton(std::string_view name) {
  if (auto b = ButtonFromName(name)) return *b;
  throw std::invalid_argument("unknown virtual button '" + std::string(name) +
                              "' (the buttons are Jump, Run, Down and Fire)");
}

Axis VirtualInput::NamedAxis(std::string_view name) {
  if (auto a = AxisFromName(name)) return *a;
  throw std::invalid_argument("unknown virtual axis '" + std::string(name) +
                              "' (the axes are Horizontal and Vertical)");
}

bool VirtualInput::GetButtonDown(std::string_view name) const { return GetButtonDown(NamedButton(name)); }
bool VirtualInput::GetButton(std::string_view name) const { return GetButton(NamedButton(name)); }
bool VirtualInput::GetButtonUp(std::string_view name) const { return GetButtonUp(NamedButton(name)); }
float VirtualInput::GetAxis(std::string_view name) const { return GetAxis(NamedAxis(name)); }

}  // namespace tr
