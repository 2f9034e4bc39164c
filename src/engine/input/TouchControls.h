#pragma once
// The touch layer: tracks every finger on its own and turns fingers into the six
// virtual inputs (source Touch) and the primary pointer.
//
// A finger that lands on a control is a control finger for its whole life: sliding from
// one control to another releases the first and presses the second, sliding off releases,
// lifting releases. A finger that lands elsewhere becomes the pointer (a tap on a HUD
// button) when no other finger is the pointer; otherwise it too is a control finger and
// presses whatever it slides onto. While the controls are hidden every finger is a
// pointer candidate and no control is hit.
#include <optional>
#include <vector>

#include "engine/input/TouchLayout.h"
#include "engine/input/VirtualInput.h"

namespace tr {

// A finger: the touch device and the finger on it (finger ids are per device).
struct FingerId {
  long long device = 0;
  long long finger = 0;
  constexpr bool operator==(const FingerId&) const = default;
};

class TouchControls {
 public:
  // The mouse acting as a finger on a desktop where the controls are shown.
  static constexpr FingerId kMouseFinger{-1000, 0};

  explicit TouchControls(VirtualInput& input, Vec2 viewSize = {TouchLayout::kReferenceWidth,
                                                              TouchLayout::kReferenceHeight});

  // Lays the controls out again; fingers keep their control until they move.
  void SetViewSize(Vec2 viewSize);

  // Showing or hiding lets go of every control (fingers stay tracked).
  void SetShown(bool shown);
  bool Shown() const { return shown_; }

  void FingerDown(FingerId id, Vec2 viewPosition);
  void FingerMove(FingerId id, Vec2 viewPosition);
  void FingerUp(FingerId id, Vec2 viewPosition);
  // Forgets every finger and lets go of everything (focus lost, touches cancelled).
  void ReleaseAll();

  // What to draw over the HUD when Shown(): each control's rect, kind and pressed state.
  const std::vector<TouchControl>& Controls() const { return controls_; }
  // The control a finger at `viewPosition` would hit; none while hidden.
  std::optional<TouchControlKind> ControlAt(Vec2 viewPosition) const;
  int FingerCount() const { return static_cast<int>(fingers_.size()); }

 private:
  struct Finger {
    FingerId id;
    bool pointer = false;  // this finger drives the primary pointer
    int control = -1;      // index into controls_, -1 when on none
    Vec2 at;               // last known position
  };
  int ControlIndexAt(Vec2 p) const;
  Finger* Find(FingerId id);
  void Publish();  // writes the pressed controls into the virtual input

  VirtualInput& input_;
  Vec2 viewSize_;
  bool shown_ = false;
  std::vector<TouchControl> controls_;
  std::vector<Finger> fingers_;
};

}  // namespace tr
