/*
 * Pumps the engine's MobileAds with unscaled frame time, so ad events arrive during a pause.
 */
#include "engine/ads/AdDispatchSystem.h"

#include "engine/ads/MobileAds.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace tr::ads {

void AdDispatchSystem::OnFrameEnd() { MobileAds::Of(scene_->engine()).Pump(scene_->engine().time.unscaledDeltaTime()); }

}  // namespace tr::ads
