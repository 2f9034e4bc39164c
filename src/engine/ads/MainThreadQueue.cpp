/*
 * Passes work between threads through one mutex-guarded list, which Drain swaps out whole.
 */
#include "engine/ads/MainThreadQueue.h"

namespace tr::ads {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(mutex_);
  items_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    batch.swap(items_);
  }
  // The lock is released by now, so an item may call Post itself without a deadlock.
  for (auto& work : batch) work();
  return batch.size();
}

size_t MainThreadQueue::pending() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return items_.size();
}

}  // namespace tr::ads
