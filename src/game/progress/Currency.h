#pragma once
// Adding to the stored counters (gold, soul, the upgrade values) without passing the
// largest int: a grant that would go past it stops there, so a rich player's balance
// never wraps round to a negative one.
#include <climits>
#include <string>

namespace tr {
class PreferenceStore;
}

namespace tr::game {

class Currency {
 public:
  // value + amount, held within [INT_MIN, INT_MAX].
  static int Add(int value, long long amount) {
    const long long sum = static_cast<long long>(value) + amount;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
  }
  // Reads the key (missing: `missing`), adds `amount` and writes the result back; the
  // store's answer to the write.
  static bool Grant(PreferenceStore& prefs, const std::string& key, long long amount, int missing = 0);
};

}  // namespace tr::game
