/*
 * One worker thread sleeps until the earliest task is due, runs it and looks again. A single mutex
 * guards the task list and both flags. wake_ tells the worker that a task was added or that it
 * should stop, and idle_ tells WaitIdle that nothing is left.
 */
#include "engine/ads/ThreadAdExecutor.h"

#include <algorithm>
#include <chrono>

namespace tr::ads {

using Clock = std::chrono::steady_clock;

ThreadAdExecutor::ThreadAdExecutor() { worker_ = std::thread([this] { Run(); }); }

ThreadAdExecutor::~ThreadAdExecutor() { Stop(); }

void ThreadAdExecutor::Stop() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // After a first Stop the thread is no longer joinable, so the destructor can call Stop again.
  if (worker_.joinable()) worker_.join();
  std::lock_guard<std::mutex> lock(mutex_);
  tasks_.clear();
  idle_.notify_all();
}

void ThreadAdExecutor::Schedule(double delaySeconds, std::function<void()> task) {
  auto delay = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(0.0, delaySeconds)));
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stop_) return;
    tasks_.push_back({Clock::now() + delay, next_++, std::move(task)});
  }
  // The new task may be due before the one the worker is waiting for, so it has to choose again.
  wake_.notify_all();
}

void ThreadAdExecutor::WaitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  idle_.wait(lock, [this] { return stop_ || (tasks_.empty() && !running_); });
}

void ThreadAdExecutor::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!stop_) {
    if (tasks_.empty()) {
      idle_.notify_all();
      wake_.wait(lock);
      continue;
    }
    auto first = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (first->due > Clock::now()) {
      // A copy: the wait lets go of the lock, and a task scheduled meanwhile may move
      // the vector's elements, `first->due` with them.
      const Clock::time_point due = first->due;
      wake_.wait_until(lock, due);
      continue;
    }
    std::function<void()> run = std::move(first->run);
    tasks_.erase(first);
    // The task has left the list but is not done; without this flag WaitIdle would return too
    // early.
    running_ = true;
    // Unlocked so that the task can call Schedule and other threads are not held up.
    lock.unlock();
    run();
    lock.lock();
    running_ = false;
  }
  idle_.notify_all();
}

}  // namespace tr::ads
