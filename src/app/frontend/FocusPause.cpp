#include "app/frontend/FocusPause.h"

namespace tr::frontend {

std::optional<float> FocusPause::OnFocusLost(float currentScale) {
  if (away_) return std::nullopt;  // focus-lost and background events often come together
  away_ = true;
  if (currentScale == 0) return std::nullopt;
  pausedByUs_ = true;
  savedScale_ = currentScale;
  return 0.0f;
}

std::optional<float> FocusPause::OnFocusGained(float currentScale) {
  if (!away_) return std::nullopt;
  away_ = false;
  bool ours = pausedByUs_;
  pausedByUs_ = false;
  // Something else set a scale while we were away: that decision stands.
  if (!ours || currentScale != 0) return std::nullopt;
  return savedScale_;
}

}  // namespace tr::frontend
