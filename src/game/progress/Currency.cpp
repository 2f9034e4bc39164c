#include "game/progress/Currency.h"

#include "engine/platform/PreferenceStore.h"

namespace tr::game {

bool Currency::Grant(PreferenceStore& prefs, const std::string& key, long long amount, int missing) {
  return prefs.SetInt(key, Add(prefs.GetInt(key, missing), amount));
}

}  // namespace tr::game
