#include "app/WindowAds.h"

#include "engine/ads/MobileAds.h"
#include "engine/ads/SimulatedAdProvider.h"
#include "engine/ads/ThreadAdExecutor.h"
#include "engine/core/Engine.h"
#include "game/services/ServiceSettings.h"

namespace tr::app {

struct WindowAds::Impl {
  ads::SimulatedAdProvider provider;
  ads::MobileAds::Use use{provider};
  explicit Impl(const ads::SimulatedAdConfig& config)
      : provider(config, std::make_unique<ads::ThreadAdExecutor>()) {}
};

WindowAds::WindowAds(Engine& engine)
    : impl_(std::make_unique<Impl>(game::ServiceSettings::Load(engine.resources).simulatedAds)) {}

WindowAds::~WindowAds() = default;

}  // namespace tr::app
