#pragma once
// Work handed to the main thread: any thread posts, the main thread drains once a frame.
// Drain runs what was posted before it began; work posted meanwhile waits for the next.
#include <functional>
#include <mutex>
#include <vector>

namespace tr::ads {

class MainThreadQueue {
 public:
  void Post(std::function<void()> work);
  // Returns how many items ran.
  size_t Drain();
  size_t pending() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> items_;
};

}  // namespace tr::ads
