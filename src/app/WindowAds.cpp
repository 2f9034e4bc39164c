#include "app/WindowAds.h"

#include "engine/ads/ManualAdExecutor.h"
#include "engine/ads/MobileAds.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/ads/ThreadAdExecutor.h"
#include "engine/core/Engine.h"
#include "game/services/ServiceSettings.h"

namespace tr::app {

namespace {
// The browser has no threads: there the provider's clock moves with the frames, which
// pump it with their real time.
std::unique_ptr<ads::AdExecutor> WindowExecutor() {
#ifdef __EMSCRIPTEN__
  return std::make_unique<ads::ManualAdExecutor>();
#else
  return std::make_unique<ads::ThreadAdExecutor>();
#endif
}
}  // namespace

struct WindowAds::Impl {
  ads::SimulatedAdProvider provider;
  ads::MobileAds::Use use;
  Impl(Engine& engine, const ads::SimulatedAdConfig& config)
      : provider(config, WindowExecutor()), use(engine, provider) {}
};

WindowAds::WindowAds(Engine& engine)
    : impl_(std::make_unique<Impl>(engine, game::ServiceSettings::Load(engine.resources()).simulatedAds)) {}

WindowAds::~WindowAds() = default;

}  // namespace tr::app
