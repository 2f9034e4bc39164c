// The simulated advertising provider: fills after its delay, fails with its message,
// shows cards, and raises every event on the main thread during Pump.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/ads/AdCard.h"
#include "engine/ads/AdDispatchSystem.h"
#include "engine/ads/ManualAdExecutor.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/ads/ThreadAdExecutor.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Runner.h"
#include "engine/core/Scene.h"

namespace tr::ads {
namespace {

// Notes each event as a line of text in the order the handlers run, so that a test can compare a
// whole sequence at once. It must stay in place while it watches, because the handlers hold its
// address.
struct Journal {
  std::vector<std::string> lines;
  // Keeps the subscriptions alive, since a handler goes when its subscription does. Declared after
  // lines and so destroyed first: no handler is left when lines goes.
  std::vector<AdSubscription> subs;
  // The handlers copy who, because the argument is often a temporary that is gone before the first
  // event.
  void Watch(AdListenerEvents& ad, const std::string& who) {
    subs.push_back(ad.OnAdLoaded.Subscribe([this, who] { lines.push_back(who + " loaded"); }));
    subs.push_back(ad.OnAdFailedToLoad.Subscribe(
        [this, who](const std::string& m) { lines.push_back(who + " failed: " + m); }));
    subs.push_back(ad.OnAdOpening.Subscribe([this, who] { lines.push_back(who + " opening"); }));
    subs.push_back(ad.OnAdClosed.Subscribe([this, who] { lines.push_back(who + " closed"); }));
    subs.push_back(ad.OnAdLeavingApplication.Subscribe([this, who] { lines.push_back(who + " leaving"); }));
  }
  void Watch(RewardBasedVideoAd& v) {
    subs.push_back(v.OnAdLoaded.Subscribe([this] { lines.push_back("video loaded"); }));
    subs.push_back(v.OnAdFailedToLoad.Subscribe([this](const std::string& m) { lines.push_back("video failed: " + m); }));
    subs.push_back(v.OnAdOpening.Subscribe([this] { lines.push_back("video opening"); }));
    subs.push_back(v.OnAdStarted.Subscribe([this] { lines.push_back("video started"); }));
    subs.push_back(v.OnAdRewarded.Subscribe([this](const Reward& r) { lines.push_back("video rewarded " + r.type); }));
    subs.push_back(v.OnAdClosed.Subscribe([this] { lines.push_back("video closed"); }));
  }
};

// An engine whose frames pump a provider on a manual clock: 1/60 s a frame.
struct SimFixture : ::testing::Test {
  LogCapture log;
  Engine engine;
  Runner runner{engine};
  // At 60 frames a second these are 30 frames to fill, 60 until a card can be closed and 120 for a
  // video. A test that wants other settings changes them before calling Make.
  SimulatedAdConfig config = [] {
    SimulatedAdConfig c;
    c.fillDelaySeconds = 0.5;
    c.closableAfterSeconds = 1;
    c.videoSeconds = 2;
    return c;
  }();
  std::unique_ptr<SimulatedAdProvider> provider;
  std::unique_ptr<MobileAds::Use> use;
  Journal journal;

  // May be called again in the same test to start over with a changed config; ads of the old
  // provider should be gone by then.
  void Make() {
    use.reset();  // scopes nest: the old one goes first
    provider = std::make_unique<SimulatedAdProvider>(config, std::make_unique<ManualAdExecutor>());
    use = std::make_unique<MobileAds::Use>(engine, *provider);
    // Puts the dispatch system into the scene, through which the frames pump the provider.
    engine.scene().System<AdDispatchSystem>();
  }
  // Adding 0.5 rounds to the nearest frame, since the cast alone would drop a frame if a product
  // such as 2.1 * 60 came out just under 126.
  void Seconds(double s) { runner.RunFrames(static_cast<int>(s * 60 + 0.5)); }
  // The scene is emptied while the provider member still exists, because a card that leaves with
  // its scene is reported as closed.
  void TearDown() override {
    use.reset();
    engine.scene().UnloadObjects();
  }
};

TEST_F(SimFixture, InterstitialFillsAfterItsDelayAndShowsOnce) {
  Make();
  auto ad = provider->CreateInterstitial("unit-i");
  journal.Watch(*ad, "i");
  ad->LoadAd(AdRequest::Empty());
  // 24 frames, short of the 30 that a fill takes; the 12 frames further down bring it to 36.
  Seconds(0.4);
  EXPECT_FALSE(ad->IsLoaded());
  EXPECT_TRUE(journal.lines.empty());
  Seconds(0.2);
  EXPECT_TRUE(ad->IsLoaded());
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"i loaded"}));

  ad->Show();
  ASSERT_NE(provider->ShownCard(), nullptr);
  EXPECT_FALSE(ad->IsLoaded()) << "an interstitial shows once";
  // Show puts the card up at once, but its opening event waits for the pump of the next frame.
  runner.Frame();
  EXPECT_EQ(journal.lines.back(), "i opening");

  provider->ShownCard()->Close();  // not closable yet
  EXPECT_NE(provider->ShownCard(), nullptr);
  Seconds(1);
  ASSERT_NE(provider->ShownCard(), nullptr);
  provider->ShownCard()->Close();
  runner.Frame();
  EXPECT_EQ(provider->ShownCard(), nullptr);
  EXPECT_EQ(journal.lines.back(), "i closed");
}

TEST_F(SimFixture, FailuresCarryTheMessage) {
  struct Case {
    std::string failMessage, unit, expected;
  };
  // Two causes of failure: a message set in the config, and with none set, an empty unit id.
  for (const Case& c : {Case{"No fill", "unit", "i failed: No fill"}, Case{"", "", "i failed: no ad unit id"}}) {
    config.failMessage = c.failMessage;
    Make();
    // A journal for each round, so that the lines of the first round do not show up in the second.
    Journal j;
    auto ad = provider->CreateInterstitial(c.unit);
    j.Watch(*ad, "i");
    ad->LoadAd(AdRequest::Empty());
    Seconds(1);
    EXPECT_EQ(j.lines, (std::vector<std::string>{c.expected}));
    EXPECT_FALSE(ad->IsLoaded());
    // Showing an ad that has not loaded does nothing: no card appears.
    ad->Show();
    EXPECT_EQ(provider->ShownCard(), nullptr);
  }
}

TEST_F(SimFixture, EachEngineHasItsOwnProviderAndItsOwnFailingDefault) {
  Engine other;
  AdProvider& otherDefault = MobileAds::Of(other);
  Make();
  EXPECT_EQ(&MobileAds::Of(engine), provider.get());
  EXPECT_EQ(&MobileAds::Of(other), &otherDefault) << "installed on one engine only";
  // Removing the installed provider brings back the engine's built-in one, which answers a load
  // with a failure.
  use.reset();
  AdProvider& ownDefault = MobileAds::Of(engine);
  EXPECT_NE(&ownDefault, &otherDefault) << "each engine's built-in provider is its own";
  Journal j;
  auto ad = ownDefault.CreateInterstitial("unit");
  j.Watch(*ad, "i");
  ad->LoadAd(AdRequest::Empty());
  engine.scene().System<AdDispatchSystem>();
  Seconds(0.1);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"i failed: no advertising provider is installed"}));
}

TEST_F(SimFixture, RewardedVideoPaysOnlyWhenPlayedToTheEnd) {
  Make();
  RewardBasedVideoAd& video = provider->RewardBasedVideo();
  journal.Watch(video);
  video.LoadAd(AdRequest::Empty(), "unit-v");
  Seconds(1);
  ASSERT_TRUE(video.IsLoaded());
  video.Show();
  // 126 frames, just past the 120 of the video, so the reward is due before the card is closed.
  Seconds(2.1);
  provider->ShownCard()->Close();
  runner.Frame();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"video loaded", "video opening", "video started",
                                                     "video rewarded coins", "video closed"}));

  // Only the lines are cleared. The subscriptions stay, and watching again would note each event
  // twice.
  journal.lines.clear();
  video.LoadAd(AdRequest::Empty(), "unit-v");
  Seconds(1);
  video.Show();
  Seconds(0.5);
  provider->ShownCard()->Close();  // skipped: a video may be closed at once
  // Runs well past the moment at which the video would have ended, to show that no reward arrives
  // late.
  Seconds(3);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"video loaded", "video opening", "video started",
                                                     "video closed"}));
}

TEST_F(SimFixture, HandlersGoWithTheirSubscription) {
  Make();
  auto ad = provider->CreateInterstitial("unit");
  int calls = 0;
  AdSubscription kept = ad->OnAdLoaded.Subscribe([&] { ++calls; });
  { AdSubscription dropped = ad->OnAdLoaded.Subscribe([&] { calls += 100; }); }
  ad->LoadAd(AdRequest::Empty());
  Seconds(1);
  // The count tells the handlers apart: 101 would mean that the dropped one ran as well.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ad->OnAdLoaded.HandlerCount(), 1u);
}

TEST_F(SimFixture, ACardLeavingWithItsSceneCountsAsClosed) {
  Make();
  auto ad = provider->CreateInterstitial("unit");
  journal.Watch(*ad, "i");
  ad->LoadAd(AdRequest::Empty());
  Seconds(1);
  ad->Show();
  // Takes the card away without a call to Close; the event still comes with the next frame.
  engine.scene().UnloadObjects();
  runner.Frame();
  EXPECT_EQ(journal.lines.back(), "i closed");
}

TEST_F(SimFixture, DestroyedAdsStaySilent) {
  Make();
  auto ad = provider->CreateInterstitial("unit");
  journal.Watch(*ad, "i");
  ad->LoadAd(AdRequest::Empty());
  // Destroyed while the fill is still pending. The second that follows passes its due time of 0.5.
  ad->Destroy();
  Seconds(1);
  EXPECT_TRUE(journal.lines.empty());
  EXPECT_FALSE(ad->IsLoaded());
}

// The provider's thread reports; the handler runs on the main thread, at Pump, not before.
TEST(SimulatedAdThreads, EventsRaisedOnTheWorkerAreHandledOnTheMainThread) {
  SimulatedAdConfig config;
  config.fillDelaySeconds = 0;
  auto owned = std::make_unique<ThreadAdExecutor>();
  // Taken before the pointer is moved into the provider. The executor itself does not move, so the
  // reference stays good for as long as the provider owns it.
  ThreadAdExecutor& executor = *owned;
  SimulatedAdProvider provider(config, std::move(owned));
  auto ad = provider.CreateInterstitial("unit");
  std::vector<std::thread::id> handledOn;
  AdSubscription sub = ad->OnAdLoaded.Subscribe([&] { handledOn.push_back(std::this_thread::get_id()); });
  std::thread::id workerId;
  executor.Schedule(0, [&] { workerId = std::this_thread::get_id(); });
  ad->LoadAd(AdRequest::Empty());
  // Waits until the worker has done both tasks; without this the checks below could run too early,
  // and workerId could be read while it is being written.
  executor.WaitIdle();
  EXPECT_TRUE(handledOn.empty()) << "nothing runs on the worker";
  EXPECT_NE(workerId, std::this_thread::get_id());
  // Zero seconds are enough, because the event is already waiting and Pump only has to deliver it.
  provider.Pump(0);
  ASSERT_EQ(handledOn.size(), 1u);
  EXPECT_EQ(handledOn[0], std::this_thread::get_id());
  EXPECT_TRUE(ad->IsLoaded());
  executor.Stop();  // joins the worker
}

TEST(ManualAdExecutor, RunsTasksInTheOrderTheyFallDue) {
  ManualAdExecutor ex;
  std::vector<int> order;
  ex.Schedule(2, [&] { order.push_back(2); });
  ex.Schedule(1, [&] { order.push_back(1); });
  // Due at the same time as the task before it, so the order of scheduling decides. The task it
  // adds with no delay is due at once and runs within the same Advance.
  ex.Schedule(1, [&] {
    order.push_back(11);
    ex.Schedule(0, [&] { order.push_back(12); });
  });
  ex.Advance(0.5);
  EXPECT_TRUE(order.empty());
  // The steps add up: 0.5 and 0.5 reach the tasks due at 1, while the one due at 2 waits for the
  // last Advance.
  ex.Advance(0.5);
  EXPECT_EQ(order, (std::vector<int>{1, 11, 12}));
  ex.Advance(5);
  EXPECT_EQ(order, (std::vector<int>{1, 11, 12, 2}));
}

}  // namespace
}  // namespace tr::ads
