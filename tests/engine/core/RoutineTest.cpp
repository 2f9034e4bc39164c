// Routines: waits on game time and on unscaled time, nesting, stopping.
#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "engine/core/Objects.h"
#include "engine/core/RoutineScheduler.h"

namespace tr::test {
namespace {

// Steps an engine by hand, at 60 frames to the second, to see when coroutines started on a Probe
// resume. The routines append strings to a shared log, and the tests read that log or count the
// frames until it grows. Starting a routine runs its first step inside the call; later steps run
// inside the runner's frames, so nothing more happens until a test asks for one.
class RoutineTest : public ::testing::Test, public EngineFixture {
 protected:
  // Base classes are built before members, so EngineFixture's scene already exists when this
  // initializer uses it.
  Probe& owner = scene().CreateObject("Owner").AddComponent<Probe>();
  std::vector<std::string> log;

  // The tag is taken by value so that it lives in the coroutine frame across the wait; a reference
  // to a caller's temporary would dangle by then. The log is reached through this, so the fixture
  // must outlive the routine.
  Routine Wait(float s, std::string tag) {
    co_await WaitForSeconds(s);
    log.push_back(tag);
  }
  // Runs frames until the log grows; returns how many it took (or -1).
  int FramesUntilLogged(int limit) {
    // Growth is measured from the size at entry, so entries logged earlier, such as those of a
    // routine's immediate first step, do not count.
    const size_t n = log.size();
    for (int i = 1; i <= limit; ++i) {
      runner.Frame();
      if (log.size() > n) return i;
    }
    return -1;
  }
};

TEST_F(RoutineTest, RunsAtOnceUntilItsFirstWait) {
  auto r = [](std::vector<std::string>* out) -> Routine {
    out->push_back("before");
    co_await NextFrame();
    out->push_back("after");
  };
  owner.StartRoutine(r(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"before"}));
  runner.Frame();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, GameTimeWaitsTakeTheirTimeAndStandStillAtScaleZero) {
  runner.Frame();
  owner.StartRoutine(Wait(2.0f, "done"));
  EXPECT_EQ(FramesUntilLogged(500), 120);  // 2 s at 60 frames per second

  owner.StartRoutine(Wait(1.0f, "paused"));
  // The wait needs 60 frames: 30 pass here, the 600 at scale zero add none, and the last 30 follow
  // once the scale is back at 1.
  runner.RunFrames(30);
  engine.time.SetTimeScale(0);
  runner.RunFrames(600);  // ten seconds of real time: nothing moves
  EXPECT_EQ(log.size(), 1u);
  engine.time.SetTimeScale(1);
  EXPECT_EQ(FramesUntilLogged(100), 30);
}

TEST_F(RoutineTest, WaitsRunOnTheClockOfTheirOwnSceneWhicheverEngineIsCurrent) {
  runner.Frame();
  Engine later;  // newer, so current, and far ahead in time
  Runner(later).RunFrames(600);
  ASSERT_EQ(&Engine::Current(), &later);
  // The later engine's clock stands at 10 s. A deadline taken from it would be 11 s, over 600
  // frames away on the owner's clock, and the limit of 200 would give -1 instead of 60.
  owner.StartRoutine(Wait(1.0f, "own clock"));  // started from outside the owner's frames
  EXPECT_EQ(FramesUntilLogged(200), 60);
}

TEST_F(RoutineTest, HalfSpeedDoublesTheFrames) {
  engine.time.SetTimeScale(0.5f);
  // At half speed a frame adds 1/120 s of game time, so one second takes 120 frames.
  owner.StartRoutine(Wait(1.0f, "x"));
  EXPECT_EQ(FramesUntilLogged(500), 120);
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTheTimeScale) {
  engine.time.SetTimeScale(0);
  auto r = [](std::vector<std::string>* out) -> Routine {
    co_await WaitForSecondsRealtime(0.5f);
    out->push_back("real");
  };
  owner.StartRoutine(r(&log));
  EXPECT_EQ(FramesUntilLogged(100), 30);
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEndFirst) {
  auto inner = [](std::vector<std::string>* out) -> Routine {
    out->push_back("inner start");
    co_await WaitForSeconds(0.1f);
    out->push_back("inner end");
  };
  // The captured reference sits in the closure, not in the coroutine frame, so the closure must
  // stay alive for as long as the routine may read it.
  auto outer = [&inner](std::vector<std::string>* out) -> Routine {
    out->push_back("outer start");
    co_await inner(out);
    out->push_back("outer end");
  };
  owner.StartRoutine(outer(&log));
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
  // The inner wait of 0.1 s takes about six frames; ten leave room for it and for the outer
  // routine to go on afterwards.
  runner.RunFrames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
  EXPECT_EQ(scene().routines().RunningCount(owner), 0u);
}

TEST_F(RoutineTest, StopRoutineAndStopAllEndThem) {
  RoutineId a = owner.StartRoutine(Wait(0.5f, "a"));
  owner.StartRoutine(Wait(0.5f, "b"));
  owner.StartRoutine(Wait(0.5f, "c"));
  owner.StopRoutine(a);
  EXPECT_EQ(scene().routines().RunningCount(owner), 2u);
  // The waits end after 30 frames, so 40 would also have shown "a" had it still been running.
  runner.RunFrames(40);
  EXPECT_EQ(log, (std::vector<std::string>{"b", "c"}));
  owner.StartRoutine(Wait(0.5f, "d"));
  owner.StopAllRoutines();
  runner.RunFrames(40);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(RoutineTest, DestroyingTheOwnerEndsItsRoutinesAndFreesTheirFrames) {
  auto holder = std::make_shared<int>(0);
  // The loop never returns, so only destroying the suspended coroutine can release its copy of the
  // pointer. The use count therefore shows whether the frame was freed.
  auto r = [](std::shared_ptr<int> keep) -> Routine {
    for (;;) {
      ++*keep;
      co_await NextFrame();
    }
  };
  owner.StartRoutine(r(holder));
  EXPECT_EQ(holder.use_count(), 2);
  Destroy(owner.gameObject());
  runner.Frame();
  EXPECT_EQ(holder.use_count(), 1);  // the coroutine frame and its locals are gone
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
  auto r = [](GameObject* go, std::vector<std::string>* out) -> Routine {
    co_await NextFrame();
    // Deactivation does not cut the current step short: the routine runs on to its next co_await
    // and is not resumed from there.
    go->SetActive(false);
    out->push_back("still running this step");
    co_await NextFrame();
    out->push_back("never");
  };
  owner.StartRoutine(r(&owner.gameObject(), &log));
  runner.RunFrames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"still running this step"}));
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
  bool go = false;
  auto r = [](bool* flag, std::vector<std::string>* out) -> Routine {
    // The predicate holds a pointer, so it sees the change the test makes to the flag between
    // frames.
    co_await WaitUntil([flag] { return *flag; });
    out->push_back("went");
  };
  owner.StartRoutine(r(&go, &log));
  runner.RunFrames(5);
  EXPECT_TRUE(log.empty());
  go = true;
  EXPECT_EQ(FramesUntilLogged(5), 1);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  owner.gameObject().SetActive(false);
  EXPECT_FALSE(owner.StartRoutine(Wait(0, "x")));
  runner.RunFrames(3);
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, AnExceptionEndsOnlyThatRoutine) {
  auto bad = []() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  owner.StartRoutine(bad());
  // This wait ends several frames after the other routine has thrown, which shows that the
  // scheduler keeps advancing the rest.
  owner.StartRoutine(Wait(0.1f, "fine"));
  runner.RunFrames(10);
  EXPECT_TRUE(this->log.size() == 1);
  // The fixture's own log hides the engine's log of the same name, hence the qualified name.
  EXPECT_TRUE(EngineFixture::log.Contains(LogLevel::Error, "boom"));
}

}  // namespace
}  // namespace tr::test
