#pragma once
// Timed sequences as C++20 coroutines bound to the behaviour that started them.
//
//   tr::Routine Blink::FlashCo() {
//     for (int i = 0; i < 3; ++i) {
//       sprite->SetEnabled(false);
//       co_await tr::WaitForSeconds(0.1f);   // game time: stands still at time scale 0
//       sprite->SetEnabled(true);
//       co_await tr::NextFrame();
//     }
//     co_await OtherCo();                      // runs OtherCo to its end, then goes on
//   }
//   ... StartRoutine(FlashCo());
//
// Routines advance once per frame, after Update. They end when their behaviour's object
// is deactivated or destroyed, or by StopRoutine / StopAllRoutines. (Disabling only the
// behaviour does not stop them.) A routine runs synchronously until its first wait.
//
// Compiler caution (GCC 12): a temporary with a destructor built inside a `co_await`
// expression, such as a lambda holding a Ref, can be destroyed twice. Build the awaited
// routine in a named function (`co_await SlideCo(target, from, to)`), not from a lambda
// temporary in the co_await itself.
#include <coroutine>
#include <cstdint>
#include <functional>

namespace tr {

class Behaviour;
struct RoutineRecord;  // the scheduler's record of one started routine (RoutineScheduler.h)

// Identifies a started routine for StopRoutine. Zero means none.
struct RoutineId {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineId&) const = default;
};

class Routine {
 public:
  struct promise_type {
    RoutineRecord* record = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // Hands the coroutine over (to the scheduler or to an awaiting routine).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

  // Awaiting a routine runs it as a nested step of the awaiting one.
  bool await_ready() const noexcept { return !handle_; }
  void await_suspend(Handle awaiting);
  void await_resume() const noexcept {}

 private:
  Handle handle_{};
};

// Waits this many seconds of game time (scaled; stands still at time scale 0).
// Always waits at least until the next frame.
struct WaitForSeconds {
  float seconds;
  explicit WaitForSeconds(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits this many seconds of unscaled time (keeps running while the game is paused).
struct WaitForSecondsRealtime {
  float seconds;
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Waits until the next frame's routine pass.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Checks the condition once per frame (first on the next frame) and goes on when it holds.
struct WaitUntil {
  std::function<bool()> condition;
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

}  // namespace tr
