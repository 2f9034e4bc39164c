#pragma once
// The advertising provider of the desktop build and of tests: ads "fill" after a delay
// (or fail with a message), an interstitial or a rewarded video shows as a full-screen
// "Advertisement" card drawn by the engine's UI, a banner as a strip.
//
// Its work runs on its executor: a thread of its own in the window build, a clock that
// only the owner moves in headless runs and tests. Every event it reports is queued and
// raised on the main thread in Pump. State the game can query (IsLoaded) changes only
// there, together with the event that announces it.
#include <memory>
#include <string>

#include "engine/ads/AdExecutor.h"
#include "engine/ads/AdProvider.h"
#include "engine/core/Ref.h"

namespace tr::ads {

class AdCard;

struct SimulatedAdConfig {
  double fillDelaySeconds = 1;      // from a load to its loaded (or failed) event
  std::string failMessage;          // not empty: every load fails with this message
  double closableAfterSeconds = 3;  // an interstitial card shows its close button then
  double videoSeconds = 5;          // a rewarded video pays once played this long
  std::string rewardType = "coins";
  double rewardAmount = 10;
};

class SimulatedAdProvider : public AdProvider {
 public:
  SimulatedAdProvider(SimulatedAdConfig config, std::unique_ptr<AdExecutor> executor);
  ~SimulatedAdProvider() override;

  void Initialize(const std::string& appId) override;
  std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) override;
  std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
  RewardBasedVideoAd& RewardBasedVideo() override;
  void Pump(double unscaledSeconds) override;

  AdExecutor& executor();
  const std::string& appId() const;
  // The card on screen now (null when none): tests and tools close it or play it out.
  AdCard* ShownCard() const;
  int loadsRequested() const;

  struct Core;

 private:
  std::shared_ptr<Core> core_;
  std::shared_ptr<RewardBasedVideoAd> video_;
};

}  // namespace tr::ads
