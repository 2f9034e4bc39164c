// The rate prompt: its own counters, when it asks, and what each answer does.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/headless/MemoryPrefStore.h"
#include "engine/core/headless/RecordingSystemServices.h"
#include "game/services/RatePrompt.h"
#include "support/common/TempFolder.h"

namespace tr::game::testing {
namespace {

using tr::test::TempFolder;

// Checks the rate prompt at two levels. The conditions tests fill a bare preference store through
// the counting calls and read the verdict or the stored keys. The panel tests run a whole engine,
// where every Make() builds a new prompt over the same engine preferences, so counts and answers
// carry from one prompt to the next within a test.
TEST(RatePromptConditions, AsksAfterEnoughEventsAndLaunchesUntilAnswered) {
  const RatePrompt::Conditions c{5, 2, 10};
  struct Case {
    int events, launches, answer, nextAsk;
    bool asks;
  };
  for (const Case& k : {Case{4, 2, 0, 0, false}, Case{5, 1, 0, 0, false}, Case{5, 2, 0, 0, true},
                        Case{9, 3, 0, 0, true}, Case{9, 3, RatePrompt::RATED, 0, false},
                        Case{9, 3, RatePrompt::NEVER, 0, false}, Case{14, 3, 0, 15, false},
                        Case{15, 3, 0, 15, true}}) {
    MemoryPrefStore prefs;
    for (int i = 0; i < k.events; ++i) RatePrompt::CountCustomEvent(prefs);
    for (int i = 0; i < k.launches; ++i) RatePrompt::CountLaunch(prefs);
    // Zero leaves the key unwritten, so these cases also cover a store with no answer yet.
    if (k.answer) prefs.SetInt(RatePrompt::kAnswerKey, k.answer);
    // The bound is inclusive: with the next ask at 15, 14 events stay silent and 15 ask.
    if (k.nextAsk) prefs.SetInt(RatePrompt::kNextAskKey, k.nextAsk);
    EXPECT_EQ(RatePrompt::ShouldAsk(prefs, c), k.asks)
        << k.events << " events, " << k.launches << " launches, answer " << k.answer << ", next ask " << k.nextAsk;
  }
}

TEST(RatePromptConditions, CountsOnlyUnderItsOwnKeys) {
  MemoryPrefStore prefs;
  RatePrompt::CountCustomEvent(prefs);
  RatePrompt::CountCustomEvent(prefs);
  RatePrompt::CountLaunch(prefs);
  std::vector<PrefEntry> entries = prefs.Entries();
  // Three calls leave two entries, because a repeated event raises the same counter.
  ASSERT_EQ(entries.size(), 2u);
  for (const PrefEntry& e : entries) EXPECT_EQ(e.key.rfind("RatePrompt.", 0), 0u) << e.key;
  EXPECT_EQ(prefs.GetInt(RatePrompt::kEventsKey), 2);
}

class RatePromptPanel : public ::testing::Test {
 protected:
  // The engine member already exists when this body runs, so the file must be in place before the
  // first Make(), not before the engine.
  RatePromptPanel() {
    assets_.Write("config/services.json", R"({"ratePrompt": {"minEvents": 2, "minLaunches": 1,
        "remindAfterEvents": 3, "rateUrl": "https://example.test/rate"}})");
  }
  // A scene with the prompt and its panel; the start step decides.
  RatePrompt& Make() {
    engine_.scene().UnloadObjects();
    GameObject& panel = engine_.scene().CreateObject("RatePanel");
    panel.SetActive(false);
    RatePrompt& p = engine_.scene().CreateObject("Prompt").AddComponent<RatePrompt>();
    // Must be set before the frame below, in which the prompt starts and decides.
    p.panel = panel;
    runner_.Frame();
    return p;
  }
  bool Shown(RatePrompt& p) { return p.panel->activeSelf(); }
  void Events(int n) {
    for (int i = 0; i < n; ++i) RatePrompt::CountCustomEvent(engine_.prefs());
  }

  TempFolder assets_;
  LogCapture log_;
  Engine engine_{EngineSettings{assets_.path()}};
  Runner runner_{engine_};
};

TEST_F(RatePromptPanel, RateOpensTheLinkAndNeverAsksAgain) {
  RatePrompt::CountLaunch(engine_.prefs());
  Events(1);
  EXPECT_FALSE(Shown(Make()));
  Events(1);
  RatePrompt& p = Make();
  ASSERT_TRUE(Shown(p));
  p.Rate();
  EXPECT_FALSE(Shown(p));
  EXPECT_EQ(static_cast<RecordingSystemServices&>(engine_.headlessSystem()).openedURLs,
            (std::vector<std::string>{"https://example.test/rate"}));
  // Far beyond the 3 reminder events, so only the stored answer can keep the panel closed.
  Events(10);
  EXPECT_FALSE(Shown(Make()));
}

TEST_F(RatePromptPanel, LaterAsksAgainAfterMoreEventsAndNeverStopsIt) {
  RatePrompt::CountLaunch(engine_.prefs());
  Events(2);
  // Answered at 2 events, so the next ask falls at 2 + 3 = 5: 4 stay silent, the fifth asks.
  Make().Later();
  Events(2);
  EXPECT_FALSE(Shown(Make())) << "2 of the 3 more events";
  Events(1);
  RatePrompt& p = Make();
  ASSERT_TRUE(Shown(p));
  p.Never();
  Events(10);
  EXPECT_FALSE(Shown(Make()));
  EXPECT_TRUE(static_cast<RecordingSystemServices&>(engine_.headlessSystem()).openedURLs.empty());
}

}  // namespace
}  // namespace tr::game::testing
