#include "game/services/RewardGrant.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/EngineSlot.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/Currency.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

namespace {
// The shortest decimal text that reads back as the same double: 10 -> "10", 2.5 -> "2.5".
std::string Decimal(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// The serial of the event paid last (serials are unique for the process run).
const EngineSlot<uint64_t> lastSerialPaid;
}  // namespace

bool RewardGrant::Grant(Engine& engine, const ads::Reward& reward) {
  uint64_t& lastSerial = lastSerialPaid.Of(engine);
  if (reward.serial != 0) {
    if (reward.serial == lastSerial) return false;
    lastSerial = reward.serial;
  }
  Log::Info("User rewarded with: " + Decimal(reward.amount) + " " + reward.type);
  PreferenceStore& prefs = engine.prefs();
  // A balance near the largest int stops there instead of wrapping round to a debt.
  Currency::Grant(prefs, PrefKeys::MONEY, kMoney, PrefDefaults::MONEY);
  Currency::Grant(prefs, PrefKeys::SOUL, kSoul, PrefDefaults::SOUL);
  if (!prefs.Flush()) Log::Error("the reward of a rewarded video could not be saved to disk yet; it is kept for the next save");
  return true;
}

}  // namespace tr::game
