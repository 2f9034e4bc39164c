#pragma once
// Starts the advertising SDK, and runs the interstitial and the rewarded video. The HUD
// requests an interstitial when a level starts and shows it when the level ends; a button
// of the scene calls RewardShow. Every handler runs on the main thread (the SDK layer hands
// its events over once a frame) and goes with this component.
#include <memory>
#include <string>
#include <vector>

#include "engine/ads/AdObjects.h"
#include "engine/core/Behaviour.h"

namespace tr::game {

class Admobs : public Behaviour {
 public:
  ads::RewardBasedVideoAd* rewardBasedVideo = nullptr;  // the SDK's one rewarded-video object
  std::shared_ptr<ads::InterstitialAd> interstitial;    // the most recently requested one

  static void DeclareFields(FieldList<Admobs>& f);

  void Awake() override;

  void RequestRewardBasedVideo();
  void RequestInterstitial();
  // Shows the interstitial if it has finished loading; otherwise the chance is lost.
  void ShowAds();
  void RewardShow();

 private:
  void EnsureSetUp();

  bool setUp_ = false;
  std::string interstitialUnitId_;
  std::string rewardedVideoUnitId_;
  std::vector<ads::AdSubscription> subscriptions_;
};

}  // namespace tr::game
