/*
 * Keeps one slot per engine with the provider a Use scope installed, and falls back to a failing
 * provider, made on demand and owned by the slot.
 */
#include "engine/ads/MobileAds.h"

#include <memory>

#include "engine/ads/ManualAdExecutor.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/core/EngineSlot.h"

namespace tr::ads {

namespace {
struct EngineAds {
  AdProvider* installed = nullptr;
  std::unique_ptr<AdProvider> none;  // made when first needed
};
const EngineSlot<EngineAds> engineAds;

AdProvider& NoAds(EngineAds& ads) {
  if (!ads.none) {
    SimulatedAdConfig c;
    // No delay: the failure still reaches the handlers only through Pump, never from inside
    // LoadAd.
    c.fillDelaySeconds = 0;
    c.failMessage = "no advertising provider is installed";
    ads.none = std::make_unique<SimulatedAdProvider>(c, std::make_unique<ManualAdExecutor>());
  }
  return *ads.none;
}
}  // namespace

AdProvider& MobileAds::Of(Engine& engine) {
  EngineAds& ads = engineAds.Of(engine);
  return ads.installed ? *ads.installed : NoAds(ads);
}

// Saves the old pointer before replacing it, so nested scopes must end in reverse order to restore
// the right one.
MobileAds::Use::Use(Engine& engine, AdProvider& provider) : engine_(engine), previous_(engineAds.Of(engine).installed) {
  engineAds.Of(engine).installed = &provider;
}

MobileAds::Use::~Use() { engineAds.Of(engine_).installed = previous_; }

}  // namespace tr::ads
