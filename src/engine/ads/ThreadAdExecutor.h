#pragma once
// An executor with a worker thread of its own: tasks run there after their delay of wall
// time. The destructor (or Stop) drops what has not run yet and joins the thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/ads/AdExecutor.h"

namespace tr::ads {

class ThreadAdExecutor : public AdExecutor {
 public:
  ThreadAdExecutor();
  ~ThreadAdExecutor() override;
  void Schedule(double delaySeconds, std::function<void()> task) override;
  // Blocks until no task is waiting or running (tasks scheduled without a delay are done).
  void WaitIdle();
  void Stop();
  std::thread::id workerId() const { return worker_.get_id(); }

 private:
  struct Task {
    std::chrono::steady_clock::time_point due;
    uint64_t order;
    std::function<void()> run;
  };
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Task> tasks_;
  bool running_ = false;
  bool stop_ = false;
  uint64_t next_ = 0;
  std::thread worker_;
};

}  // namespace tr::ads
