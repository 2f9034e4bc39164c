// Advertising components on the simulated provider: interstitials shown only when loaded
// and once, the rewarded-video grant paid exactly once per rewarded event and saved at
// once, reloads after a close, banner and failure logs, and the main-thread hand-over.
#include <gtest/gtest.h>

#include <thread>

#include "engine/ads/AdCard.h"
#include "engine/ads/ManualAdExecutor.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/ads/ThreadAdExecutor.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"
#include "engine/core/headless/MemoryPrefStore.h"
#include "game/services/AdmobBanner.h"
#include "game/services/Admobs.h"
#include "game/services/AdsLoad.h"
#include "game/services/Adview.h"
#include "support/common/TempFolder.h"

namespace tr::game::testing {
namespace {

using tr::test::TempFolder;

// Holds the app id and one unit id per ad kind; "app-1" is checked again as the id the provider
// was started with.
constexpr char kSettings[] = R"({"ads": {"appId": "app-1", "bannerUnitId": "banner-1",
  "interstitialUnitId": "inter-1", "rewardedVideoUnitId": "video-1"}})";

// Runs the ad components in a real engine whose frames also drive the provider's clock. A test
// first calls Provider, then adds components, then moves time on with Seconds.
class AdsTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the settings file appears after the Engine
  // exists but before a test adds any component.
  AdsTest() { assets_.Write("config/services.json", kSettings); }
  void TearDown() override {
    // Components go first, while the Use and the provider they subscribed to still exist; only
    // then is the Use released.
    engine_.scene().UnloadObjects();
    use_.reset();
  }
  // The provider fills after 1 s (or fails with `failMessage`) on a clock the frames move.
  void Provider(std::string failMessage = "", double rewardAmount = 10, std::string rewardType = "coins") {
    ads::SimulatedAdConfig c;
    c.fillDelaySeconds = 1;
    c.failMessage = std::move(failMessage);
    c.closableAfterSeconds = 2;
    c.videoSeconds = 3;
    c.rewardAmount = rewardAmount;
    c.rewardType = std::move(rewardType);
    // The old Use refers to the old provider, so it has to go before provider_ is replaced. This
    // matters when a test calls Provider a second time.
    use_.reset();
    provider_ = std::make_unique<ads::SimulatedAdProvider>(c, std::make_unique<ads::ManualAdExecutor>());
    use_ = std::make_unique<ads::MobileAds::Use>(engine_, *provider_);
  }
  Admobs& AddAdmobs(const std::string& name = "Ads") { return engine_.scene().CreateObject(name).AddComponent<Admobs>(); }
  // Counts 60 frames to a second. Adding 0.5 rounds to the nearest frame, so 3.1 seconds give 186
  // frames even if the product falls slightly short.
  void Seconds(double s) { runner_.RunFrames(static_cast<int>(s * 60 + 0.5)); }
  ads::AdCard* Card() { return provider_->ShownCard(); }
  // Waits out the 2 seconds set in closableAfterSeconds, closes the card and runs one more frame
  // so the components can react. The assert leaves only this helper, not the calling test.
  void CloseCard() {
    Seconds(2);
    ASSERT_NE(Card(), nullptr);
    Card()->Close();
    runner_.Frame();
  }
  int Money() { return prefs_.GetInt("MONEY"); }
  int Soul() { return prefs_.GetInt("SOUL"); }

  TempFolder assets_;
  LogCapture log_;
  // Declared before engine_, which gets a pointer to it in SetUp, so it is destroyed after the
  // engine.
  MemoryPrefStore prefs_;  // counts its flushes
  Engine engine_{EngineSettings{assets_.path()}};
  Runner runner_{engine_};
  std::unique_ptr<ads::SimulatedAdProvider> provider_;
  std::unique_ptr<ads::MobileAds::Use> use_;
  void SetUp() override { engine_.SetPrefs(&prefs_); }
};

TEST_F(AdsTest, StartsTheSdkWithTheConfiguredIdsAndPreloadsAVideo) {
  Provider();
  Admobs& a = AddAdmobs();
  EXPECT_EQ(provider_->appId(), "app-1");
  ASSERT_NE(a.rewardBasedVideo, nullptr);
  Seconds(1);
  EXPECT_TRUE(a.rewardBasedVideo->IsLoaded());
}

TEST_F(AdsTest, AnInterstitialNotLoadedYetShowsNothingAndLogsNothing) {
  Provider();
  Admobs& a = AddAdmobs();
  a.ShowAds();  // before any request
  EXPECT_EQ(Card(), nullptr);
  // Taken as a starting value because the component has already asked for a video; the check below
  // is about one further load.
  const int loads = provider_->loadsRequested();
  a.RequestInterstitial();
  ASSERT_NE(a.interstitial, nullptr);
  EXPECT_EQ(provider_->loadsRequested(), loads + 1) << "the request loads a new interstitial";
  // Half of the one-second fill delay, so the request is still under way when the show is tried.
  Seconds(0.5);
  log_.Clear();
  a.ShowAds();  // the level ended before the fill
  EXPECT_EQ(Card(), nullptr);
  EXPECT_TRUE(log_.entries().empty());
  Seconds(1);
  EXPECT_TRUE(a.interstitial->IsLoaded());
  EXPECT_EQ(Card(), nullptr) << "a missed show is not retried";
}

TEST_F(AdsTest, ClosingTheInterstitialDestroysItAndASecondShowShowsNothing) {
  Provider();
  Admobs& a = AddAdmobs();
  a.RequestInterstitial();
  Seconds(1);
  a.ShowAds();
  ASSERT_NE(Card(), nullptr);
  CloseCard();
  EXPECT_EQ(Card(), nullptr);
  EXPECT_FALSE(a.interstitial->IsLoaded());
  a.interstitial->LoadAd(ads::AdRequest::Empty());  // a destroyed interstitial stays gone
  // Longer than the fill delay, so a load that had been accepted would have finished and the show
  // below would bring up a card.
  Seconds(1.5);
  a.ShowAds();
  EXPECT_EQ(Card(), nullptr);
}

TEST_F(AdsTest, SceneComponentsRequestAndShowAtCreation) {
  Provider();
  Admobs& a = AddAdmobs();
  engine_.scene().CreateObject("Load").AddComponent<AdsLoad>().Admob = a;  // set after its creation step
  a.RequestInterstitial();
  Seconds(1);
  GameObject& viewer = engine_.scene().CreateObject("View");
  // Kept inactive while the component is added, so its admobs reference is set before activation
  // runs the step that shows the loaded ad.
  viewer.SetActive(false);
  viewer.AddComponent<Adview>().admobs = a;
  viewer.SetActive(true);
  EXPECT_NE(Card(), nullptr);
}

TEST_F(AdsTest, AWatchedVideoPaysOncePerRewardedEventAndSavesAtOnce) {
  struct Case {
    double amount;
    std::string type, logged;
  };
  for (const Case& c : {Case{10, "coins", "User rewarded with: 10 coins"},
                        Case{2.5, "gems", "User rewarded with: 2.5 gems"}}) {
    SCOPED_TRACE(c.logged);
    // Removes the previous case's components before Provider replaces what they are subscribed to.
    engine_.scene().UnloadObjects();
    Provider("", c.amount, c.type);
    prefs_.SetInt("MONEY", 5);
    prefs_.SetInt("SOUL", 7);
    Admobs& a = AddAdmobs("Ads A");
    AddAdmobs("Ads B");  // a second live subscriber hears the same event
    Seconds(1);
    // Read after the setup, so that only flushes caused by the show and its reward are counted.
    const int flushes = prefs_.flushCount;
    a.RewardShow();
    ASSERT_NE(Card(), nullptr);
    Seconds(3.1);
    // The grant is fixed at 10000 and 1000: the provider's amount, 10 in one case and 2.5 in the
    // other, reaches only the log line. With two components listening, the sum also shows that the
    // event is paid once.
    EXPECT_EQ(Money(), 5 + 10000);
    EXPECT_EQ(Soul(), 7 + 1000);
    EXPECT_EQ(prefs_.flushCount, flushes + 1);
    EXPECT_EQ(log_.Count(LogLevel::Info, c.logged), 1);
    CloseCard();
    EXPECT_EQ(Money(), 5 + 10000);
  }
}

TEST_F(AdsTest, AdmobsOfAnEarlierSceneNoLongerHear) {
  Provider();
  AddAdmobs("Old");
  Seconds(1);
  engine_.scene().UnloadObjects();  // the scene goes, a new one brings its own
  Admobs& a = AddAdmobs("New");
  Seconds(1);
  a.RewardShow();
  Seconds(3.1);
  // MONEY was never set here, so exactly 10000 means one grant, paid although the first component
  // is gone.
  EXPECT_EQ(Money(), 10000);
}

TEST_F(AdsTest, AVideoClosedEarlyPaysNothingButLoadsTheNext) {
  Provider();
  Admobs& a = AddAdmobs();
  Seconds(1);
  a.RewardShow();
  // One second into a three-second video, so the card is closed before the reward is due.
  Seconds(1);
  const int loads = provider_->loadsRequested();
  Card()->Close();
  runner_.Frame();
  EXPECT_EQ(Money(), 0);
  EXPECT_EQ(prefs_.flushCount, 0);
  EXPECT_EQ(provider_->loadsRequested(), loads + 1);
  Seconds(1);
  EXPECT_TRUE(a.rewardBasedVideo->IsLoaded());
}

TEST_F(AdsTest, RewardShowWithoutAVideoDoesNothing) {
  Provider();
  Admobs& a = AddAdmobs();
  a.RewardShow();  // not loaded yet
  EXPECT_EQ(Card(), nullptr);
}

TEST_F(AdsTest, LoadFailuresAreLoggedWithTheMessage) {
  Provider("No fill");
  AddAdmobs();
  engine_.scene().CreateObject("Banner").AddComponent<AdmobBanner>();
  Seconds(1);
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "HandleRewardBasedVideoFailedToLoad event received with message: No fill"));
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "HandleFailedToReceiveAd event received with message: No fill"));
}

TEST_F(AdsTest, TheBannerShowsAtTheTopOnceFilled) {
  Provider();
  engine_.scene().CreateObject("Banner").AddComponent<AdmobBanner>();
  EXPECT_EQ(engine_.scene().Find("AdBanner"), nullptr);
  Seconds(1);
  EXPECT_TRUE(log_.Contains(LogLevel::Info, "HandleAdLoaded event received"));
  EXPECT_NE(engine_.scene().Find("AdBanner/Strip"), nullptr);
}

// The provider's own thread raises the events; the grant runs on the main thread, at the
// frame's hand-over.
TEST_F(AdsTest, TheRewardIsGrantedOnTheMainThread) {
  ads::SimulatedAdConfig c;
  c.fillDelaySeconds = 0;
  // Far longer than the test runs, so the video ends only through the explicit Complete below.
  c.videoSeconds = 1000;
  auto owned = std::make_unique<ads::ThreadAdExecutor>();
  // Keeps a way to reach the executor after its ownership moves to the provider, which the test
  // needs for waiting and stopping.
  ads::ThreadAdExecutor& worker = *owned;
  provider_ = std::make_unique<ads::SimulatedAdProvider>(c, std::move(owned));
  use_ = std::make_unique<ads::MobileAds::Use>(engine_, *provider_);
  Admobs& a = AddAdmobs();
  std::vector<std::thread::id> rewardedOn;
  // A separate listener that records the thread it is called on. It is declared after rewardedOn,
  // so it is destroyed before the vector it writes to.
  ads::AdSubscription probe =
      a.rewardBasedVideo->OnAdRewarded.Subscribe([&](const ads::Reward&) { rewardedOn.push_back(std::this_thread::get_id()); });
  // Waiting lets the worker finish raising its events; the frame after it delivers them on this
  // thread. Without both steps the loaded check could run too early.
  worker.WaitIdle();
  runner_.Frame();
  ASSERT_TRUE(a.rewardBasedVideo->IsLoaded());
  a.RewardShow();
  Card()->Complete();
  worker.WaitIdle();
  EXPECT_EQ(Money(), 0) << "nothing is granted on the provider's thread";
  runner_.Frame();
  EXPECT_EQ(Money(), 10000);
  ASSERT_EQ(rewardedOn.size(), 1u);
  EXPECT_EQ(rewardedOn[0], std::this_thread::get_id());
  // The components are removed before the thread is stopped, in the same order of taking things
  // down as TearDown.
  engine_.scene().UnloadObjects();
  worker.Stop();  // joins the provider's thread
}

}  // namespace
}  // namespace tr::game::testing
