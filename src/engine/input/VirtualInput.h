#pragma once
// The virtual input layer: two axes and four buttons merged from every source, plus the
// primary pointer. Sources write at any time between frames; BeginFrame() latches what
// happened since the previous frame, and the game reads only the latched state, so every
// component sees the same input for the whole frame.
//
// Frame edges: a press and a release that both arrive between two frames are not lost:
// that frame reads the button as pressed AND released, and not held afterwards.
#include <array>
#include <string_view>

#include "engine/input/InputNames.h"
#include "engine/math/Vec.h"

namespace tr {

// The primary pointer (the first free finger, or mouse button 0), in view pixels
// (origin top-left of the letterboxed view, y down).
struct PointerState {
  Vec2 position;       // where it is now (also while not held: the last known place)
  Vec2 downPosition;   // where the current or last press started
  bool held = false;   // held at the frame's start
  bool down = false;   // pressed since the previous frame
  bool up = false;     // released since the previous frame
};

class VirtualInput {
 public:
  // --- Sources (any time between frames) ---
  void SetButton(InputSource source, Button button, bool held);
  // Clamped to -1..1; a non-finite value counts as 0.
  void SetAxis(InputSource source, Axis axis, float value);
  // Lets go of everything a source holds (a gamepad unplugged, the window losing focus).
  void ReleaseSource(InputSource source);
  bool SourceHolds(InputSource source, Button button) const;
  float SourceAxis(InputSource source, Axis axis) const;

  // The primary pointer. A press while already held only moves it; a release while not
  // held is ignored, so two devices fighting over the pointer cannot make stray edges.
  void PointerPress(Vec2 viewPosition);
  void PointerMove(Vec2 viewPosition);
  void PointerRelease(Vec2 viewPosition);

  // --- Frame ---
  // Latches everything since the previous call. Call once per frame, after the events
  // of that frame and before any game code reads input.
  void BeginFrame();

  // --- Queries (the latched frame) ---
  bool GetButtonDown(Button b) const { return frame_[Index(b)].down; }
  bool GetButton(Button b) const { return frame_[Index(b)].held; }
  bool GetButtonUp(Button b) const { return frame_[Index(b)].up; }
  float GetAxis(Axis a) const { return axes_[static_cast<int>(a)]; }
  // By name, as the game spells them. An unknown name is a programming error and throws
  // std::invalid_argument rather than silently reading "not pressed".
  bool GetButtonDown(std::string_view name) const;
  bool GetButton(std::string_view name) const;
  bool GetButtonUp(std::string_view name) const;
  float GetAxis(std::string_view name) const;

  const PointerState& Pointer() const { return pointer_; }
  // The pointer in world units, given the camera's screen-to-world mapping (view pixels in).
  template <class ScreenToWorld>
  Vec2 PointerWorldPosition(ScreenToWorld&& screenToWorld) const {
    return screenToWorld(pointer_.position);
  }

  // Whether the running scene wants on-screen touch controls: only while a player
  // character is controlled (the level's input mapping asks for them); a menu has none,
  // so nothing covers its buttons. The front end reads it to decide what to show; the
  // default is no.
  void SetTouchControlsWanted(bool wanted) { touchControlsWanted_ = wanted; }
  bool TouchControlsWanted() const { return touchControlsWanted_; }

  // Frames latched so far (BeginFrame calls); the first frame is 0 once latched.
  long long FrameIndex() const { return frameIndex_; }

 private:
  struct ButtonLive {
    std::array<bool, kInputSourceCount> bySource{};
    bool pressed = false;   // the merged state went up since the last latch
    bool released = false;  // ... and down
    bool Merged() const;
  };
  struct ButtonFrame {
    bool down = false, held = false, up = false;
  };
  static int Index(Button b) { return static_cast<int>(b); }
  static Button NamedButton(std::string_view name);
  static Axis NamedAxis(std::string_view name);

  std::array<ButtonLive, kButtonCount> live_{};
  std::array<ButtonFrame, kButtonCount> frame_{};
  std::array<std::array<float, kInputSourceCount>, kAxisCount> axisBySource_{};
  std::array<float, kAxisCount> axes_{};

  struct PointerLive {
    bool held = false, pressed = false, released = false;
    Vec2 position, downPosition;
  } pointerLive_;
  PointerState pointer_;

  bool touchControlsWanted_ = false;
  long long frameIndex_ = -1;
};

}  // namespace tr
