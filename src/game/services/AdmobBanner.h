#pragma once
// The banner at the top of the screen, created, loaded and shown at creation. The game
// never hides or destroys it; it goes with its scene.
#include <memory>
#include <vector>

#include "engine/ads/AdObjects.h"
#include "engine/core/Behaviour.h"

namespace tr::game {

class AdmobBanner : public Behaviour {
 public:
  std::shared_ptr<ads::BannerView> bannerView;

  static void DeclareFields(FieldList<AdmobBanner>& f);
  void Awake() override;
  void RequestBanner();

 private:
  std::vector<ads::AdSubscription> subscriptions_;
};

}  // namespace tr::game
