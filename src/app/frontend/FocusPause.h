#pragma once
// Pausing the game while the window is in the background. Losing focus sets the
// game-time scale to 0; getting it back restores the old scale, but only when the pause
// was ours: a game that had paused itself (a pause panel) stays paused.
#include <optional>

namespace tr::frontend {

class FocusPause {
 public:
  // The scale to set now, if any.
  std::optional<float> OnFocusLost(float currentScale);
  std::optional<float> OnFocusGained(float currentScale);
  bool Paused() const { return pausedByUs_; }

 private:
  bool pausedByUs_ = false;
  bool away_ = false;
  float savedScale_ = 1;
};

}  // namespace tr::frontend
