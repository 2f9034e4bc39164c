/*
 * Runs coroutines across frames, each in a record that owns a stack of coroutine frames. Start
 * drives a new routine at once up to its first wait, and Tick resumes those whose wait is over.
 * The awaitables reach the scheduler only through the record: they write the kind of wait, its end
 * and the frame it began in, which Tick reads back. Stopped and finished records stay in the list
 * until Sweep, which runs only when no Start or Tick is on the call stack.
 */
#include "engine/core/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tr {

namespace {
// Slack for comparing accumulated frame times with a wait's end: 120 frames of 1/60 s
// must count as 2 seconds even though the sum of doubles lands a hair below.
constexpr double kTimeSlack = 1e-6;

RoutineRecord& RecordOf(Routine::Handle h) { return *h.promise().record; }
}  // namespace

// --- Routine and its awaitables --------------------------------------------------------

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The exception goes no further and the coroutine still reaches its end, so Drive sees a finished
// frame and an outer routine awaiting this one goes on.
void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("routine ended by an exception");
  }
}

// Release hands the child's frame over to the record's stack, so this Routine no longer destroys
// it. Both frames share one record, so a wait set by the child holds up the whole chain.
void Routine::await_suspend(Handle awaiting) {
  Handle child = Release();
  RoutineRecord& r = RecordOf(awaiting);
  child.promise().record = &r;
  r.stack.push_back(child);
  r.pushedChild = true;
}

// Tick resumes a routine only when frame > frameSet. A wait set inside frame 10 stores 10, so it
// can end in frame 11 at the earliest; one set between frames, with the count already at 11, also
// stores 10 and can end in frame 11.
static void SetWait(Routine::Handle h, RoutineRecord::Wait w, double until) {
  RoutineRecord& r = RecordOf(h);
  const Time& t = *r.clock;
  r.wait = w;
  r.until = until;
  // A wait begun between frames (a creation step at load) ends no sooner than the next frame.
  r.frameSet = t.insideFrame() ? t.frameCount() : t.frameCount() - 1;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  SetWait(h, RoutineRecord::Wait::GameTime, RecordOf(h).clock->timeAsDouble() + seconds);
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  SetWait(h, RoutineRecord::Wait::Realtime, RecordOf(h).clock->unscaledTimeAsDouble() + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, RoutineRecord::Wait::Frame, 0); }
void WaitUntil::await_suspend(Routine::Handle h) {
  SetWait(h, RoutineRecord::Wait::Until, 0);
  RecordOf(h).condition = std::move(condition);
}

// --- Scheduler ---------------------------------------------------------------------------

RoutineScheduler::~RoutineScheduler() {
  for (auto& r : records_) DestroyFrames(*r);
}

RoutineId RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return {};
  auto rec = std::make_unique<RoutineRecord>();
  rec->id = nextId_++;
  rec->owner = &owner;
  rec->clock = &time_;
  h.promise().record = rec.get();
  rec->stack.push_back(h);
  RoutineRecord& r = *rec;
  records_.push_back(std::move(rec));
  ++tickDepth_;  // the record must not be swept while it runs
  Drive(r);
  --tickDepth_;
  // The id is copied out first, since Sweep frees the record if the routine has already ended.
  RoutineId id{r.id};
  if (tickDepth_ == 0) Sweep();
  return id;
}

void RoutineScheduler::DestroyFrames(RoutineRecord& r) {
  // Innermost first: an outer frame's locals may refer to what the inner one uses.
  while (!r.stack.empty()) {
    r.stack.back().destroy();
    r.stack.pop_back();
  }
}

void RoutineScheduler::Stop(RoutineId id) {
  for (auto& r : records_) {
    if (r->id == id.id && !r->stopped) {
      r->stopped = true;
      // A frame must not be destroyed while its code is executing; for a running routine Drive
      // does it once resume returns.
      if (!r->running) DestroyFrames(*r);
    }
  }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
  for (auto& r : records_) {
    if (r->owner == &owner && !r->stopped) {
      r->stopped = true;
      if (!r->running) DestroyFrames(*r);
    }
  }
}

void RoutineScheduler::Drive(RoutineRecord& r) {
  r.running = true;
  while (!r.stopped && !r.stack.empty()) {
    Routine::Handle top = r.stack.back();
    r.wait = RoutineRecord::Wait::None;
    r.pushedChild = false;
    top.resume();
    if (r.stopped) break;
    if (top.done()) {
      // With A awaiting B the stack is [A, B]; the end of B pops it and the loop resumes A.
      top.destroy();
      r.stack.pop_back();
      continue;  // the awaiting routine goes on in the same frame
    }
    if (r.pushedChild) continue;  // a nested routine starts at once
    break;                        // waiting
  }
  r.running = false;
  if (r.stopped || r.stack.empty()) {
    r.stopped = true;
    DestroyFrames(r);
  }
}

void RoutineScheduler::Tick() {
  ++tickDepth_;
  const int64_t frame = time_.frameCount();
  // The size is read on each turn, as a resumed routine may start others and so lengthen the list.
  for (size_t i = 0; i < records_.size(); ++i) {
    RoutineRecord& r = *records_[i];
    if (r.stopped || r.running) continue;
    bool due = false;
    switch (r.wait) {
      case RoutineRecord::Wait::None:
      case RoutineRecord::Wait::Frame:
        due = frame > r.frameSet;
        break;
      case RoutineRecord::Wait::GameTime:
        due = frame > r.frameSet && time_.timeAsDouble() + kTimeSlack >= r.until;
        break;
      case RoutineRecord::Wait::Realtime:
        due = frame > r.frameSet && time_.unscaledTimeAsDouble() + kTimeSlack >= r.until;
        break;
      case RoutineRecord::Wait::Until:
        // A condition that stops its own routine destroys the frames right here; Drive then finds
        // stopped set and resumes nothing.
        due = frame > r.frameSet && (!r.condition || r.condition());
        break;
    }
    if (due) Drive(r);
  }
  --tickDepth_;
  if (tickDepth_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
  records_.erase(std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return r->stopped; }),
                 records_.end());
}

size_t RoutineScheduler::RunningCount() const {
  return std::count_if(records_.begin(), records_.end(), [](const auto& r) { return !r->stopped; });
}

size_t RoutineScheduler::RunningCount(const Behaviour& owner) const {
  return std::count_if(records_.begin(), records_.end(),
                       [&](const auto& r) { return !r->stopped && r->owner == &owner; });
}

}  // namespace tr
