#pragma once
// Hands the advertising provider's events to the main thread: once a frame, at the frame's
// end, it pumps the current provider (MobileAds). Created by the first ad component of a
// scene; like every scene system it outlives scene loads.
#include "engine/core/SceneSystem.h"

namespace tr::ads {

class AdDispatchSystem : public SceneSystem {
 public:
  void OnFrameEnd() override;
};

}  // namespace tr::ads
