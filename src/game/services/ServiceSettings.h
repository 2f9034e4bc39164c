#pragma once
// The settings of the advertising and service hooks, read from assets/config/services.json:
// the ad identifiers, the three web addresses of the menu, the rate prompt's conditions
// and the simulated provider's behaviour. A missing or malformed file (or value) is
// reported in the log naming the file and the key, and the defaults stand: no ad unit
// ids, no addresses (ads fail to load, links open nothing).
#include <string>
#include <string_view>
#include <vector>

#include "engine/ads/SimulatedAdProvider.h"

namespace tr {
class Resources;
}

namespace tr::game {

struct ServiceSettings {
  static constexpr char kFile[] = "config/services.json";

  std::string appId;
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string rewardedVideoUnitId;

  std::string moreGamesUrl;  // the maker's developer page in the app store
  std::string privacyUrl;    // the privacy-policy page
  std::string storePageUrl;  // the game's own page in the app store

  struct RatePromptSettings {
    int minEvents = 5;           // custom events counted before the first ask
    int minLaunches = 2;         // and launches of the game
    int remindAfterEvents = 10;  // "Later" asks again after this many more events
    std::string rateUrl;
  } ratePrompt;

  ads::SimulatedAdConfig simulatedAds;

  // Reads settings text; every problem is added to `problems` and the value it concerns
  // keeps its default.
  static ServiceSettings Parse(std::string_view text, std::vector<std::string>& problems);
  // Reads the file of the asset folder; problems go to the log.
  static ServiceSettings Load(const Resources& resources);
};

}  // namespace tr::game
