#pragma once
// The advertising provider of the window: the simulated one, on a thread of its own (in
// the browser, which has none, on the frames' clock), configured by
// assets/config/services.json ("simulatedAds"). Installed on the engine for the object's
// lifetime. Headless runs keep the built-in provider, whose loads all fail, so
// no card ever covers what a script taps.
#include <memory>

namespace tr {
class Engine;
}
namespace tr::ads {
class SimulatedAdProvider;
class MobileAds;
}  // namespace tr::ads

namespace tr::app {

class WindowAds {
 public:
  explicit WindowAds(Engine& engine);
  ~WindowAds();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tr::app
