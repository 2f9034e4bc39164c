#pragma once
// The frame loop. One Frame():
//   1. the clocks advance (game time by the frame time x time scale, capped);
//   2. background scene loads advance; pending Start steps run;
//   3. fixed steps while the accumulator holds a whole step: FixedUpdate of every
//      behaviour, then each scene system's FixedStep (physics: trigger contacts);
//   4. pending Start steps (objects made during fixed steps); Update;
//   5. routines advance; LateUpdate; scene systems' OnFrameEnd;
//   6. deferred destroys; a requested scene switch.
// Headless runs call Frame with a fixed frame time so that the same input gives the same run.
namespace tr {

class Engine;

class Runner {
 public:
  static constexpr double kHeadlessFrameSeconds = 1.0 / 60.0;

  explicit Runner(Engine& engine) : engine_(engine) {}
  void Frame(double unscaledSeconds = kHeadlessFrameSeconds);
  void RunFrames(int count, double frameSeconds = kHeadlessFrameSeconds) {
    for (int i = 0; i < count; ++i) Frame(frameSeconds);
  }

 private:
  Engine& engine_;
};

}  // namespace tr
