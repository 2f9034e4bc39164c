#pragma once
// Keeps a steady frame rate when presents do not wait for the display (vsync off or
// unavailable): each frame has a deadline one period after the previous one, and the loop
// sleeps until it. A frame that ran late moves the schedule instead of rushing to catch up.
namespace tr::frontend {

class FramePacer {
 public:
  explicit FramePacer(int framesPerSecond = 60) { SetRate(framesPerSecond); }
  void SetRate(int framesPerSecond);  // <= 0: no limit
  // Seconds to wait at the end of a frame that ended at `now`.
  double WaitAfterFrame(double now);

 private:
  double period_ = 1.0 / 60.0;
  double deadline_ = -1;
};

}  // namespace tr::frontend
