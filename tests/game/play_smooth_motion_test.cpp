// Level 1 played by its script at 60, 120 and 144 frames a second: while the player or the
// camera moves, every frame draws it farther on than the frame before, evenly over a
// steady run, and the play ends as it does at 60.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/Runner.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/PreferenceStore.h"
#include "game/GameComponents.h"
#include "game/GameManager.h"
#include "game/GameNames.h"
#include "game/play/CameraController.h"
#include "game/play/LevelManager.h"
#include "game/play/UIManager.h"
#include "game/progress/PrefKeys.h"
#include "kit/CharacterBehavior.h"
#include "kit/CharacterController2D.h"
#include "support/common/TestPaths.h"

namespace tr::game::testing {
namespace {

// One frame as the player sees it: the frame's logical and drawn places, the steps run.
struct Seen {
  // Running total since the engine started, not the steps run in this one frame: two frames with
  // the same count had no physics step between them.
  uint64_t steps = 0;
  Vec3 player, camera, drawnPlayer, drawnCamera;
  bool steadyRun = false;  // in play, on the ground at an unchanged running speed
};

// One play of the level: its frames in the order they ran, and the results compared between rates.
struct Play {
  std::vector<Seen> frames;
  bool cleared = false;
  int coins = 0, stars = 0;
};

// The script's frame numbers, written for 60 frames a second, at `fps`.
InputScript AtRate(const InputScript& at60, int fps) {
  InputScript out;
  for (InputChange c : at60.Changes()) {
    // Scaling keeps each change at the same moment of play, to the nearest frame: frame 90 becomes
    // 180 at 120 and 216 at 144, while frame 1 at 144 is 2.4 and lands on 2. The loop variable is
    // a copy, so the 60 fps script stays as it was.
    c.frame = std::llround(c.frame * fps / 60.0);
    out.Add(c);
  }
  return out;
}

// Plays the level in an engine of its own, so no preferences or scene carry over from the play at
// another rate. Everything the test compares is copied into the result before that engine goes
// away.
Play PlayLevel1(int fps) {
  EngineSettings settings;
  settings.assetFolder = tr::test::SourceAssets();
  Engine engine(settings);
  RegisterGameComponents();
  RegisterGameNames(engine);
  VirtualInput input;
  Input::Use useInput(engine, input);
  Runner runner(engine);
  // Must be stored before the scene loads, which picks its level by this preference.
  engine.prefs().SetInt("CurrentLevel", 1);
  std::string why;
  Play play;
  EXPECT_TRUE(engine.scenes().LoadSceneNow("Game", &why)) << why;
  InputScriptParse parse = InputScript::LoadFile(tr::test::Fixture("scripts/level1_finish.txt").string());
  EXPECT_TRUE(parse.Ok()) << parse.Message("level1_finish.txt");
  ScriptedInput script(AtRate(parse.script, fps));
  UIManager* hud = GameManager::UIManager_.Get();
  kit::CharacterBehavior* player = LevelManager::Instance->_player.Get();
  CameraController* camera = CameraController::Instance.Get();
  if (!hud || !player || !camera) {
    // A gtest ASSERT cannot be used in a function that returns a value, so the failure is recorded
    // by hand and an uncleared play is returned.
    ADD_FAILURE() << "the level has no HUD, player or camera";
    return play;
  }
  float lastSpeed = 0;
  // The limit is 30 seconds of play at any rate: 1800 frames at 60, 4320 at 144.
  for (long long f = 0; f < 30LL * fps && !play.cleared; ++f) {
    // The order matters: the script's changes go in first, BeginFrame latches them, and only then
    // does the frame run with them.
    script.ApplyFrame(f, input);
    input.BeginFrame();
    runner.Frame(1.0 / fps);
    Seen s;
    s.steps = engine.time.fixedStepCount();
    s.player = player->transform().position();
    s.drawnPlayer = player->transform().drawnPosition();
    s.camera = camera->transform().position();
    s.drawnCamera = camera->transform().drawnPosition();
    const kit::CharacterController2D& c = *player->Controller();
    s.steadyRun = player->gameObject().activeInHierarchy() && c.State().IsGrounded() && c.Speed().x > 1 &&
                  c.Speed().x == lastSpeed;
    lastSpeed = c.Speed().x;
    // Recorded before the loop can end, so the frame that opens the clear panel is in the list
    // too.
    play.frames.push_back(s);
    play.cleared = hud->levelClearPanel && hud->levelClearPanel->activeInHierarchy();
  }
  play.coins = GameManager::_gotCoin;
  play.stars = engine.prefs().GetInt(StarKey(1));
  return play;
}

// Distance in the plane only; depth is left out.
float Distance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(SmoothMotion, LevelOneIsDrawnMovingOnEveryFrameEvenlyAtAnyRateAndEndsTheSame) {
  const Play at60 = PlayLevel1(60);
  // Stops here on failure, because the other rates are measured against this play.
  ASSERT_TRUE(at60.cleared) << "the script no longer reaches the castle gate";
  for (int fps : {60, 120, 144}) {
    SCOPED_TRACE(std::to_string(fps) + " fps");
    const Play play = fps == 60 ? at60 : PlayLevel1(fps);
    EXPECT_TRUE(play.cleared);
    EXPECT_EQ(play.coins, at60.coins);
    EXPECT_EQ(play.stars, at60.stars);

    // The logical place after each step (a frame here runs at most one).
    std::map<uint64_t, const Seen*> afterStep;
    // Frames with the same step count overwrite each other, so the last one stays. The pointers
    // hold because play.frames no longer changes.
    for (const Seen& s : play.frames) afterStep[s.steps] = &s;
    auto movedInItsLastStep = [&](const Seen& s, Vec3 Seen::*what) {
      // Starting at two keeps the lookup off step 0, which may have no recorded frame; operator[]
      // would then insert a null pointer.
      return s.steps >= 2 && afterStep[s.steps]->*what != afterStep[s.steps - 1]->*what;
    };
    const std::pair<Vec3 Seen::*, Vec3 Seen::*> places[] = {{&Seen::player, &Seen::drawnPlayer},
                                                            {&Seen::camera, &Seen::drawnCamera}};
    for (auto [logical, drawn] : places) {
      const char* what = logical == &Seen::player ? "player" : "camera";
      int moving = 0, still = 0;
      size_t firstStill = 0;
      for (size_t f = 1; f < play.frames.size(); ++f) {
        const Seen &now = play.frames[f], &before = play.frames[f - 1];
        // Both frames must follow a step that moved the object, which leaves out the frames around
        // a start or a stop.
        if (!movedInItsLastStep(now, logical) || !movedInItsLastStep(before, logical)) continue;
        ++moving;
        // The counter goes up only when the drawn places are equal, so firstStill keeps the first
        // such frame.
        if (now.*drawn == before.*drawn && still++ == 0) firstStill = f;
      }
      // Without enough moving frames the check for still ones would pass on nothing; this asks for
      // more than 480 at 60 fps.
      EXPECT_GT(moving, 8 * fps) << "the " << what << " hardly moved";
      EXPECT_EQ(still, 0) << "moving " << what << " drawn where it was the frame before, first at frame "
                          << firstStill;
    }

    // The longest steady run, from the frame whose drawing no longer reaches back into the
    // step before it began.
    const size_t settle = static_cast<size_t>(std::ceil(2 * fps / 50.0));
    size_t best = 0, bestLength = 0;
    for (size_t f = 0, run = 0; f < play.frames.size(); ++f) {
      run = play.frames[f].steadyRun ? run + 1 : 0;
      // The first settle frames of a run are dropped: 3 at 60 fps, 5 at 120, 6 at 144. At 60, a
      // run over frames 10 to 89 has length 80, giving bestLength 77 and best 13.
      if (run > settle && run - settle > bestLength) {
        bestLength = run - settle;
        best = f + 1 - bestLength;
      }
    }
    // Also keeps the list below from being empty, which the mean and the dereferenced minimum and
    // maximum need.
    ASSERT_GT(bestLength, static_cast<size_t>(fps)) << "no steady run of a second";
    std::vector<float> steps;
    for (size_t f = best; f < best + bestLength; ++f)
      steps.push_back(Distance(play.frames[f].drawnPlayer, play.frames[f - 1].drawnPlayer));
    float mean = 0;
    for (float d : steps) mean += d / steps.size();
    const auto [low, high] = std::minmax_element(steps.begin(), steps.end());
    // With a mean of 0.1 units a frame, each frame must move between 0.075 and 0.125, so a skipped
    // or doubled movement fails.
    EXPECT_GE(*low, 0.75f * mean) << "frames " << best << " to " << best + bestLength;
    EXPECT_LE(*high, 1.25f * mean) << "frames " << best << " to " << best + bestLength;
  }
}

}  // namespace
}  // namespace tr::game::testing
