#pragma once
// Game time. The Runner advances it once per frame; behaviours read it.
// Scaled ("game") time stops at timeScale 0: the level, physics steps and game-time
// waits stand still, while unscaled time keeps running for the UI.
#include <cstdint>

namespace tr {

class Time {
 public:
  // Seconds of game time since the start, at the start of this frame (or of this fixed step).
  float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
  // Game seconds of this frame; inside FixedUpdate, the fixed step length.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : static_cast<float>(deltaTime_); }
  // Game seconds of this frame, inside FixedUpdate too (what a per-frame routine started
  // in a physics step advances by).
  float frameDeltaTime() const { return static_cast<float>(deltaTime_); }
  float unscaledTime() const { return static_cast<float>(unscaledTime_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDeltaTime_); }
  float fixedTime() const { return static_cast<float>(fixedTime_); }
  double timeAsDouble() const { return time_; }
  double unscaledTimeAsDouble() const { return unscaledTime_; }

  float fixedDeltaTime() const { return fixedDeltaTime_; }
  // Refuses values that are not positive and finite (logged); the step stays.
  void SetFixedDeltaTime(float seconds);

  float timeScale() const { return timeScale_; }
  // Refuses negative or non-finite values (logged); the scale stays.
  void SetTimeScale(float scale);

  // Longest frame the game clock accepts: a long stall is counted as this much game time,
  // so physics does not run dozens of catch-up steps.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void SetMaximumDeltaTime(float seconds);

  // Physics steps run since the start; inside FixedUpdate, the number of the running step
  // (the first is 1).
  uint64_t fixedStepCount() const { return fixedStepCount_; }
  // How far game time has got into the next physics step, 0 to 1. Drawing blends what
  // moved in the last step by it (Transform::drawnPosition).
  float fixedStepFraction() const;

  // Frames completed before this one; 0 during the first frame.
  int64_t frameCount() const { return frameCount_; }
  bool inFixedTimeStep() const { return inFixedStep_; }
  // True while the Runner is inside Frame(); false before the first frame and between frames.
  bool insideFrame() const { return insideFrame_; }

  // Frames per second the window loop aims at; -1 is "as fast as the display allows".
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

 private:
  friend class Runner;
  double time_ = 0, deltaTime_ = 0, unscaledTime_ = 0, unscaledDeltaTime_ = 0, fixedTime_ = 0;
  double accumulator_ = 0;
  float fixedDeltaTime_ = 0.02f;
  float timeScale_ = 1;
  float maximumDeltaTime_ = 1.0f / 3.0f;
  int64_t frameCount_ = 0;
  uint64_t fixedStepCount_ = 0;
  int targetFrameRate_ = -1;
  bool inFixedStep_ = false;
  bool insideFrame_ = false;
};

}  // namespace tr
