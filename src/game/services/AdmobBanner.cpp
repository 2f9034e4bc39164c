/*
 * Builds one banner view as the component wakes and keeps it, together with its event
 * subscriptions, as members. The unit id comes from the service settings. The view is created
 * first, then the handlers are attached, then the load starts; the handlers do no more than write
 * info lines.
 */
#include "game/services/AdmobBanner.h"

#include "engine/ads/AdDispatchSystem.h"
#include "engine/ads/MobileAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "game/services/ServiceSettings.h"

namespace tr::game {

void AdmobBanner::DeclareFields(FieldList<AdmobBanner>& f) {}

void AdmobBanner::Awake() { RequestBanner(); }

void AdmobBanner::RequestBanner() {
  scene().System<ads::AdDispatchSystem>();
  ServiceSettings s = ServiceSettings::Load(scene().engine().resources());
  bannerView =
      ads::MobileAds::Of(scene().engine()).CreateBanner(s.bannerUnitId, ads::AdSize::Banner(), ads::AdPosition::Top);
  ads::BannerView& b = *bannerView;
  // Handlers go on before LoadAd so that no load result can arrive unheard, and the returned
  // subscriptions are kept as long as the component.
  subscriptions_.push_back(b.OnAdLoaded.Subscribe([] { Log::Info("HandleAdLoaded event received"); }));
  subscriptions_.push_back(b.OnAdFailedToLoad.Subscribe([](const std::string& message) {
    Log::Info("HandleFailedToReceiveAd event received with message: " + message);
  }));
  subscriptions_.push_back(b.OnAdOpening.Subscribe([] { Log::Info("HandleAdOpened event received"); }));
  subscriptions_.push_back(b.OnAdClosed.Subscribe([] { Log::Info("HandleAdClosed event received"); }));
  subscriptions_.push_back(
      b.OnAdLeavingApplication.Subscribe([] { Log::Info("HandleAdLeavingApplication event received"); }));
  b.LoadAd(ads::AdRequest::Empty());
  b.Show();  // visible once the SDK has filled it
}

}  // namespace tr::game
