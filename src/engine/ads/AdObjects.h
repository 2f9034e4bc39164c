#pragma once
// The ad objects of the advertising SDK: a banner view, an interstitial and the rewarded
// video. Their events fire on the main thread, during AdProvider::Pump.
#include <string>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdTypes.h"

namespace tr::ads {

// The five events a banner and an interstitial share.
struct AdListenerEvents {
  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;  // the SDK's message
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;
};

class BannerView : public AdListenerEvents {
 public:
  virtual ~BannerView() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  // Visible once filled (at once if already filled).
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Destroy() = 0;
};

class InterstitialAd : public AdListenerEvents {
 public:
  virtual ~InterstitialAd() = default;
  virtual void LoadAd(const AdRequest& request) = 0;
  // Filled and not yet shown or destroyed: an interstitial shows once.
  virtual bool IsLoaded() const = 0;
  // Does nothing unless loaded.
  virtual void Show() = 0;
  virtual void Destroy() = 0;
};

class RewardBasedVideoAd {
 public:
  virtual ~RewardBasedVideoAd() = default;
  AdEvent<> OnAdLoaded;
  AdEvent<const std::string&> OnAdFailedToLoad;
  AdEvent<> OnAdOpening;
  AdEvent<> OnAdStarted;
  AdEvent<const Reward&> OnAdRewarded;
  AdEvent<> OnAdClosed;
  AdEvent<> OnAdLeavingApplication;

  virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
  virtual bool IsLoaded() const = 0;
  // Does nothing unless loaded.
  virtual void Show() = 0;
};

}  // namespace tr::ads
