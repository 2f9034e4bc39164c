// Gold and soul: the prize's ranges (scaled by "PlayTime"), doubling once, paying on each
// collect; counters that stop at the largest int instead of wrapping (prizes, the
// rewarded-video grant); the clear counter created once; the scene levels' map record.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>

#include "engine/ads/AdTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/headless/MemoryPrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/Currency.h"
#include "game/progress/Data.h"
#include "game/progress/Prize.h"
#include "game/progress/Statistic.h"
#include "game/services/RewardGrant.h"
#include "support/common/TestPaths.h"

namespace tr::game::testing {
namespace {

class PrizeTest : public ::testing::Test {
 protected:
  Prize& MakePrize() {
    GameObject& go = engine_.scene().CreateObject("Prize");
    Prize& p = go.AddComponent<Prize>();
    p.goldnumber = &engine_.scene().CreateObject("Gold").AddComponent<ui::Text>();
    p.soulnumber = &engine_.scene().CreateObject("Soul").AddComponent<ui::Text>();
    p.doubleButton = &engine_.scene().CreateObject("Double").AddComponent<ui::Button>();
    runner_.Frame();
    return p;
  }
  int Pref(const char* key, int missing = -1) { return prefs_.GetInt(key, missing); }

  LogCapture log_;
  MemoryPrefStore prefs_;
  Engine engine_{EngineSettings{tr::test::SourceAssets()}};
  Runner runner_{engine_};
  void SetUp() override { engine_.SetPrefs(&prefs_); }
  void TearDown() override { engine_.scene().UnloadObjects(); }
};

TEST_F(PrizeTest, OffersLieInTheirRangesScaledByPlayTimeAndShowAsDrawn) {
  struct Case {
    int playTime;  // 0: the key missing
    int goldLow, goldHigh, soulLow, soulHigh;  // high: not included
  };
  for (const Case& c : {Case{0, 10, 500, 10, 50}, Case{1, 10, 500, 10, 50}, Case{3, 30, 1500, 30, 150},
                        // A stored scale below 1 would offer nothing or take currency away.
                        Case{-4, 10, 500, 10, 50}}) {
    SCOPED_TRACE(c.playTime);
    if (c.playTime) prefs_.SetInt("PlayTime", c.playTime);
    Prize& p = MakePrize();
    std::set<int> soul;
    int goldMin = INT_MAX, goldMax = INT_MIN;
    for (int i = 0; i < 3000; ++i) {
      p.Start();
      ASSERT_GE(p.goldprize, c.goldLow);
      ASSERT_LT(p.goldprize, c.goldHigh);
      ASSERT_GE(p.soulprize, c.soulLow);
      ASSERT_LT(p.soulprize, c.soulHigh);
      goldMin = std::min(goldMin, p.goldprize);
      goldMax = std::max(goldMax, p.goldprize);
      soul.insert(p.soulprize);
    }
    EXPECT_EQ(static_cast<int>(soul.size()), c.soulHigh - c.soulLow) << "every soul amount is drawn";
    EXPECT_LT(goldMin, c.goldLow + (c.goldHigh - c.goldLow) / 20);
    EXPECT_GT(goldMax, c.goldHigh - (c.goldHigh - c.goldLow) / 20);
    runner_.Frame();
    EXPECT_EQ(p.goldnumber->text, std::to_string(p.goldprize));
    EXPECT_EQ(p.soulnumber->text, std::to_string(p.soulprize));
    engine_.scene().UnloadObjects();
  }
}

TEST_F(PrizeTest, DoublesOnceAndPaysOnEveryCollect) {
  Prize& p = MakePrize();
  const int gold = p.goldprize, soul = p.soulprize;
  p.Double();
  EXPECT_TRUE(p.doubletime);
  EXPECT_EQ(p.goldprize, 2 * gold);
  EXPECT_EQ(p.soulprize, 2 * soul);
  EXPECT_FALSE(p.doubleButton->interactable) << "the button shows it is spent";
  p.Double();
  EXPECT_EQ(p.goldprize, 2 * gold) << "a second double changes nothing";
  runner_.Frame();
  EXPECT_EQ(p.goldnumber->text, std::to_string(2 * gold));

  prefs_.SetInt("MONEY", 5);
  const int flushes = prefs_.flushCount;
  p.Save();
  EXPECT_EQ(Pref("MONEY"), 5 + 2 * gold);
  EXPECT_EQ(Pref("SOUL"), 2 * soul) << "a missing balance counts from 0";
  EXPECT_EQ(prefs_.flushCount, flushes + 1) << "saved at once";
  p.Save();
  EXPECT_EQ(Pref("MONEY"), 5 + 4 * gold);
  EXPECT_EQ(Pref("SOUL"), 4 * soul);
}

TEST_F(PrizeTest, CountersStopAtTheLargestIntInsteadOfWrapping) {
  struct Case {
    int value;
    long long amount;
    int sum;
  };
  for (const Case& c : {Case{5, 10, 15}, Case{INT_MAX - 10, 10, INT_MAX}, Case{INT_MAX - 10, 11, INT_MAX},
                        Case{INT_MAX, 10000, INT_MAX}, Case{-5, 3, -2}, Case{INT_MIN, -1, INT_MIN}}) {
    EXPECT_EQ(Currency::Add(c.value, c.amount), c.sum) << c.value << " + " << c.amount;
  }
  // The rewarded video's grant at the top.
  prefs_.SetInt("MONEY", INT_MAX - 9999);
  prefs_.SetInt("SOUL", INT_MAX);
  ads::Reward reward;
  reward.serial = 1;
  EXPECT_TRUE(RewardGrant::Grant(engine_, reward));
  EXPECT_EQ(Pref("MONEY"), INT_MAX);
  EXPECT_EQ(Pref("SOUL"), INT_MAX);
  // A prize drawn at a huge scale, doubled and paid onto a full balance.
  prefs_.SetInt("PlayTime", INT_MAX);
  prefs_.SetInt("MONEY", INT_MAX - 1);
  Prize& p = MakePrize();
  EXPECT_GT(p.goldprize, 0);
  p.Double();
  EXPECT_GT(p.goldprize, 0);
  EXPECT_GT(p.soulprize, 0);
  p.Save();
  EXPECT_EQ(Pref("MONEY"), INT_MAX);
  EXPECT_EQ(Pref("SOUL"), INT_MAX);
}

TEST_F(PrizeTest, StatisticCreatesTheClearCounterOnceAndSaves) {
  engine_.scene().CreateObject("Stats").AddComponent<Statistic>();
  EXPECT_EQ(Pref("PlayTimeX"), 0);
  EXPECT_EQ(prefs_.flushCount, 1);
  prefs_.SetInt("PlayTimeX", 7);
  engine_.scene().CreateObject("Stats again").AddComponent<Statistic>();
  EXPECT_EQ(Pref("PlayTimeX"), 7);
  EXPECT_EQ(prefs_.flushCount, 2) << "saved in any case";
}

TEST_F(PrizeTest, SaveDataWritesFinishedAsABooleanAndKeepsTheBestStars) {
  Data::SaveData(prefs_, 3, true, 2);
  EXPECT_EQ(Pref("isFinished3"), 1);
  EXPECT_EQ(Pref("startsCount3"), 2);
  Data::SaveData(prefs_, 3, false, 1);
  EXPECT_EQ(Pref("isFinished3"), 0) << "written every time";
  EXPECT_EQ(Pref("startsCount3"), 2) << "never lowered";
  Data::SaveData(prefs_, 3, true, 3);
  EXPECT_EQ(Pref("startsCount3"), 3);
  Data::SaveData(prefs_, 12, false, 0);
  EXPECT_EQ(Pref("startsCount12"), 0) << "a missing count is written";
  EXPECT_EQ(prefs_.flushCount, 0) << "left to the store's own flush";
}

}  // namespace
}  // namespace tr::game::testing
