#pragma once
// Where a provider does its own work: tasks run after a delay, off the main thread in
// the window build (ThreadAdExecutor) or when the owner advances the clock
// (ManualAdExecutor: headless runs and tests, which decide when things happen).
#include <functional>

namespace tr::ads {

class AdExecutor {
 public:
  virtual ~AdExecutor() = default;
  virtual void Schedule(double delaySeconds, std::function<void()> task) = 0;
  // A manual executor moves its clock on and runs what has come due, on the calling
  // thread; a threaded one keeps its own time and ignores this.
  virtual void Advance(double seconds) {}
};

}  // namespace tr::ads
