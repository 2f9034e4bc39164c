#include "engine/ads/MobileAds.h"

#include "engine/ads/ManualAdExecutor.h"
#include "engine/ads/SimulatedAdProvider.h"

namespace tr::ads {

namespace {
AdProvider* installed = nullptr;

AdProvider& NoAds() {
  static SimulatedAdProvider provider(
      [] {
        SimulatedAdConfig c;
        c.fillDelaySeconds = 0;
        c.failMessage = "no advertising provider is installed";
        return c;
      }(),
      std::make_unique<ManualAdExecutor>());
  return provider;
}
}  // namespace

AdProvider& MobileAds::Current() { return installed ? *installed : NoAds(); }

MobileAds::Use::Use(AdProvider& provider) : previous_(installed) { installed = &provider; }
MobileAds::Use::~Use() { installed = previous_; }

}  // namespace tr::ads
