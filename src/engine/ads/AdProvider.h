#pragma once
// The advertising SDK as the game sees it. A provider may work on threads of its own;
// whatever it reports is queued and handed to the ad objects' handlers on the main thread
// in Pump, which the engine calls once a frame (AdDispatchSystem).
#include <memory>
#include <string>

#include "engine/ads/AdObjects.h"

namespace tr::ads {

class AdProvider {
 public:
  virtual ~AdProvider() = default;
  virtual void Initialize(const std::string& appId) = 0;
  virtual std::shared_ptr<BannerView> CreateBanner(const std::string& adUnitId, AdSize size, AdPosition position) = 0;
  virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
  // The one rewarded-video object of the provider.
  virtual RewardBasedVideoAd& RewardBasedVideo() = 0;
  // Main thread: advances the provider's own clock where it keeps one, then raises the
  // events reported since the last call.
  virtual void Pump(double unscaledSeconds) = 0;
};

}  // namespace tr::ads
