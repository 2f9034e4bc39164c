#pragma once
// Plain values the advertising SDK layer passes around.
#include <cstdint>
#include <string>
#include <vector>

namespace tr::ads {

// What a load asks for. The game always sends an empty one: no targeting, keywords or
// test devices.
struct AdRequest {
  std::vector<std::string> keywords;
  std::vector<std::string> testDevices;
  static AdRequest Empty() { return {}; }
  bool IsEmpty() const { return keywords.empty() && testDevices.empty(); }
};

// Banner size in device-independent points.
struct AdSize {
  int width = 320;
  int height = 50;
  static constexpr AdSize Banner() { return {320, 50}; }  // the standard banner, not the adaptive one
};

enum class AdPosition { Top, Bottom };

// What a rewarded video reports when the player has earned its reward. `serial` is unique
// for the process run, one per rewarded event, so a grant can tell a repeat from a new one.
struct Reward {
  std::string type;
  double amount = 0;
  uint64_t serial = 0;
};

}  // namespace tr::ads
