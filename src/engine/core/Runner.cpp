#include "engine/core/Runner.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace tr {

void Runner::Frame(double unscaledSeconds) {
  Engine& e = engine_;
  // Everything this frame runs belongs to this engine, whichever engine was made last.
  Engine::CurrentScope current(e);
  Time& t = e.time;
  Scene& scene = e.scene();
  if (!(unscaledSeconds >= 0)) unscaledSeconds = 0;

  t.insideFrame_ = true;
  // 1. Clocks.
  t.unscaledDeltaTime_ = unscaledSeconds;
  t.unscaledTime_ += unscaledSeconds;
  t.deltaTime_ = std::min(unscaledSeconds, static_cast<double>(t.maximumDeltaTime_)) * t.timeScale_;
  t.time_ += t.deltaTime_;

  // 2. Background loads, then Start steps for everything created so far.
  e.scenes().AdvanceAsync();
  scene.RunPendingStarts();

  // 3. Fixed steps.
  t.accumulator_ += t.deltaTime_;
  const double step = t.fixedDeltaTime_;
  // A hair of slack: three 1/60 s frames must make exactly 2.5 steps of 0.02 s, not 2.4999.
  while (t.accumulator_ + 1e-9 >= step) {
    t.accumulator_ -= step;
    t.fixedTime_ += step;
    ++t.fixedStepCount_;
    t.inFixedStep_ = true;
    scene.CallFixedUpdate();
    for (const auto& sys : scene.systems()) sys->FixedStep(t.fixedDeltaTime_);
    t.inFixedStep_ = false;
    scene.RunPendingStarts();
  }
  if (t.accumulator_ < 0) t.accumulator_ = 0;

  // 4.-5. Frame steps.
  scene.RunPendingStarts();
  scene.CallUpdate();
  scene.routines().Tick();
  scene.CallLateUpdate();
  for (size_t i = 0; i < scene.systems().size(); ++i) scene.systems()[i]->OnFrameEnd();

  // 6. End of frame.
  scene.FlushDestroys();
  e.scenes().ApplyPendingSwitch();
  ++t.frameCount_;
  t.insideFrame_ = false;
}

}  // namespace tr
