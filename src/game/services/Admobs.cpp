/*
 * Runs two ad formats through one SDK provider. EnsureSetUp reads the unit ids and starts the SDK
 * once; both request methods and RewardShow call it first, so they work in whatever order the
 * scene's components wake. The rewarded video is one shared object, loaded again after each close,
 * while the interstitial is created anew on every request. Rewards are passed on to RewardGrant,
 * which does the paying.
 */
#include "game/services/Admobs.h"

#include "engine/ads/AdDispatchSystem.h"
#include "engine/ads/MobileAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "game/services/RewardGrant.h"
#include "game/services/ServiceSettings.h"

namespace tr::game {

void Admobs::DeclareFields(FieldList<Admobs>& f) {
  TR_METHOD(f, RequestRewardBasedVideo);
  TR_METHOD(f, RequestInterstitial);
  TR_METHOD(f, ShowAds);
  TR_METHOD(f, RewardShow);
}

// Components of the same scene may call in before this one's creation step (an AdsLoad
// earlier in the scene): the identifiers are read on first need.
void Admobs::EnsureSetUp() {
  if (setUp_) return;
  // Set before the work below, so a later call returns at once and this component initializes the
  // SDK a single time.
  setUp_ = true;
  scene().System<ads::AdDispatchSystem>();
  ServiceSettings s = ServiceSettings::Load(scene().engine().resources());
  interstitialUnitId_ = s.interstitialUnitId;
  rewardedVideoUnitId_ = s.rewardedVideoUnitId;
  ads::AdProvider& sdk = ads::MobileAds::Of(scene().engine());
  sdk.Initialize(s.appId);
  // Non-owning pointer to the SDK's object. It is null until this line, so code that uses it must
  // call EnsureSetUp first.
  rewardBasedVideo = &sdk.RewardBasedVideo();
}

void Admobs::Awake() {
  EnsureSetUp();
  // The load may start before the handlers are attached because events are handed over once a
  // frame, not from inside this call.
  RequestRewardBasedVideo();
  ads::RewardBasedVideoAd& v = *rewardBasedVideo;
  subscriptions_.push_back(v.OnAdLoaded.Subscribe([] {}));
  subscriptions_.push_back(v.OnAdFailedToLoad.Subscribe([](const std::string& message) {
    Log::Info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
  }));
  subscriptions_.push_back(v.OnAdOpening.Subscribe([] { Log::Info("HandleRewardBasedVideoOpened event received"); }));
  subscriptions_.push_back(v.OnAdStarted.Subscribe([] { Log::Info("HandleRewardBasedVideoStarted event received"); }));
  // Grant compares the event's non-zero serial with the last one paid, so when two components hear
  // the same event, the first pays and the second gets false.
  subscriptions_.push_back(v.OnAdRewarded.Subscribe([this](const ads::Reward& reward) {
    RewardGrant::Grant(scene().engine(), reward);
  }));
  // Every close fetches the next video, whether or not the closed one paid a reward.
  subscriptions_.push_back(v.OnAdClosed.Subscribe([this] { RequestRewardBasedVideo(); }));
  subscriptions_.push_back(v.OnAdLeavingApplication.Subscribe(
      [] { Log::Info("HandleRewardBasedVideoLeftApplication event received"); }));
}

void Admobs::RequestRewardBasedVideo() {
  EnsureSetUp();
  rewardBasedVideo->LoadAd(ads::AdRequest::Empty(), rewardedVideoUnitId_);
}

void Admobs::RequestInterstitial() {
  EnsureSetUp();
  interstitial = ads::MobileAds::Of(scene().engine()).CreateInterstitial(interstitialUnitId_);
  ads::InterstitialAd& ad = *interstitial;
  subscriptions_.push_back(ad.OnAdLoaded.Subscribe([] {}));
  subscriptions_.push_back(ad.OnAdFailedToLoad.Subscribe([](const std::string&) {}));
  subscriptions_.push_back(ad.OnAdOpening.Subscribe([] {}));
  // Closing destroys whichever interstitial is the current one by then.
  subscriptions_.push_back(ad.OnAdClosed.Subscribe([this] {
    if (interstitial) interstitial->Destroy();
  }));
  subscriptions_.push_back(ad.OnAdLeavingApplication.Subscribe([] {}));
  ad.LoadAd(ads::AdRequest::Empty());
  Log::Info("Leule");
}

void Admobs::ShowAds() {
  // The pointer stays null until the first RequestInterstitial, which is why ShowAds can do
  // without EnsureSetUp.
  if (!interstitial || !interstitial->IsLoaded()) return;
  interstitial->Show();
  Log::Info("Showroi");
}

void Admobs::RewardShow() {
  EnsureSetUp();
  if (rewardBasedVideo->IsLoaded()) rewardBasedVideo->Show();
}

}  // namespace tr::game
