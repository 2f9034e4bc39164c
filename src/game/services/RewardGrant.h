#pragma once
// What a watched rewarded video pays: 10000 gold and 1000 soul, whatever type and amount
// the SDK reports, saved to disk at once (a balance stops at the largest int). Each rewarded event pays once in its engine,
// however many live handlers hear it.
#include "engine/ads/AdTypes.h"

namespace tr {
class Engine;
}

namespace tr::game {

class RewardGrant {
 public:
  static constexpr int kMoney = 10000;
  static constexpr int kSoul = 1000;
  // Pays into the engine's store. Returns false when this event (by its serial) was paid
  // already.
  static bool Grant(Engine& engine, const ads::Reward& reward);
};

}  // namespace tr::game
