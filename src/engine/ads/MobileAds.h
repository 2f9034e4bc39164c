#pragma once
// Where game code finds the advertising provider of its engine. Whoever runs the game
// (the window, a headless run, a test) installs one on the engine with MobileAds::Use;
// an engine without one has a built-in provider of its own that answers every load with
// a failure, so the game runs on without ads.
#include "engine/ads/AdProvider.h"

namespace tr {
class Engine;
}

namespace tr::ads {

class MobileAds {
 public:
  static AdProvider& Of(Engine& engine);

  // Installs `provider` on `engine` for this object's lifetime (scopes nest). The engine
  // must outlive the scope.
  class Use {
   public:
    Use(Engine& engine, AdProvider& provider);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    Engine& engine_;
    AdProvider* previous_;
  };
};

}  // namespace tr::ads
