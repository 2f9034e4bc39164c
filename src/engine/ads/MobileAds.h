#pragma once
// Where game code finds the advertising provider. Whoever runs the game (the window, a
// headless run, a test) installs one with MobileAds::Use; with none installed, a built-in
// provider answers every load with a failure, so the game runs on without ads.
#include "engine/ads/AdProvider.h"

namespace tr::ads {

class MobileAds {
 public:
  static AdProvider& Current();

  // Installs `provider` for this object's lifetime (scopes nest).
  class Use {
   public:
    explicit Use(AdProvider& provider);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    AdProvider* previous_;
  };
};

}  // namespace tr::ads
