#include "engine/ads/ManualAdExecutor.h"

#include <algorithm>

namespace tr::ads {

void ManualAdExecutor::Schedule(double delaySeconds, std::function<void()> task) {
  tasks_.push_back({now_ + std::max(0.0, delaySeconds), next_++, std::move(task)});
}

void ManualAdExecutor::Advance(double seconds) {
  if (seconds > 0) now_ += seconds;
  // A task may schedule more; those due already run in this pass too.
  for (;;) {
    auto due = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (due == tasks_.end() || due->due > now_ + 1e-9) return;
    std::function<void()> run = std::move(due->run);
    tasks_.erase(due);
    run();
  }
}

}  // namespace tr::ads
