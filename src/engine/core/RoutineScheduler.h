#pragma once
// Drives the routines of a scene (see Routine.h). Behaviour::StartRoutine is the way in;
// the Runner ticks the scheduler once per frame after Update.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace tr {

class Behaviour;
class Time;

struct RoutineRecord {
  enum class Wait { None, Frame, GameTime, Realtime, Until };
  uint64_t id = 0;
  Behaviour* owner = nullptr;
  const Time* clock = nullptr;  // the scheduler's: what the routine's waits are measured on
  std::vector<Routine::Handle> stack;  // innermost awaited routine last
  Wait wait = Wait::None;
  double until = 0;
  int64_t frameSet = 0;
  std::function<bool()> condition;
  bool stopped = false;
  bool running = false;
  bool pushedChild = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time) : time_(time) {}
  ~RoutineScheduler();

  RoutineId Start(Behaviour& owner, Routine routine);
  void Stop(RoutineId id);
  void StopAll(const Behaviour& owner);
  void Tick();
  // Routines still running (for tests and the frame report).
  size_t RunningCount() const;
  size_t RunningCount(const Behaviour& owner) const;

  const Time& time() const { return time_; }

 private:
  void Drive(RoutineRecord& r);
  static void DestroyFrames(RoutineRecord& r);
  void Sweep();
  const Time& time_;
  std::vector<std::unique_ptr<RoutineRecord>> records_;
  uint64_t nextId_ = 1;
  int tickDepth_ = 0;
};

}  // namespace tr
