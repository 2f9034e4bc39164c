#pragma once
// An executor on a clock that only Advance moves: tasks run on the caller's thread, in
// the order they fall due (ties in the order scheduled). Deterministic.
#include <cstdint>
#include <vector>

#include "engine/ads/AdExecutor.h"

namespace tr::ads {

class ManualAdExecutor : public AdExecutor {
 public:
  void Schedule(double delaySeconds, std::function<void()> task) override;
  void Advance(double seconds) override;
  double now() const { return now_; }
  size_t pending() const { return tasks_.size(); }

 private:
  struct Task {
    double due;
    uint64_t order;
    std::function<void()> run;
  };
  std::vector<Task> tasks_;
  double now_ = 0;
  uint64_t next_ = 0;
};

}  // namespace tr::ads
