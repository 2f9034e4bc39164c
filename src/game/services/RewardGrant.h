#pragma once
// What a watched rewarded video pays: 10000 gold and 1000 soul, whatever type and amount
// the SDK reports, saved to disk at once. Each rewarded event pays once, however many
// live handlers hear it.
#include "engine/ads/AdTypes.h"

namespace tr {
class PreferenceStore;
}

namespace tr::game {

class RewardGrant {
 public:
  static constexpr int kMoney = 10000;
  static constexpr int kSoul = 1000;
  // Returns false when this event (by its serial) was paid already.
  static bool Grant(PreferenceStore& prefs, const ads::Reward& reward);
};

}  // namespace tr::game
