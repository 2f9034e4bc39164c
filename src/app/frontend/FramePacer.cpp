#include "app/frontend/FramePacer.h"

namespace tr::frontend {

void FramePacer::SetRate(int fps) {
  double p = fps > 0 ? 1.0 / fps : 0.0;
  if (p != period_) deadline_ = -1;
  period_ = p;
}

double FramePacer::WaitAfterFrame(double now) {
  if (period_ <= 0) return 0;
  if (deadline_ < 0) deadline_ = now;
  deadline_ += period_;
  if (deadline_ <= now) {
    // Late by more than the period: start a fresh schedule from here.
    if (now - deadline_ > period_) deadline_ = now;
    return 0;
  }
  return deadline_ - now;
}

}  // namespace tr::frontend
