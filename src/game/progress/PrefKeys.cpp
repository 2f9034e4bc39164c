#include "game/progress/PrefKeys.h"

namespace tr::game {

namespace {
// The one place a per-level key is spelled: prefix, then the decimal level number.
std::string LevelKey(const char* prefix, int level) { return prefix + std::to_string(level); }
}  // namespace

std::string StarKey(int level) { return LevelKey(PrefKeys::StarPrefix, level); }
std::string IsFinishedKey(int level) { return LevelKey(PrefKeys::IsFinishedPrefix, level); }
std::string StartsCountKey(int level) { return LevelKey(PrefKeys::StartsCountPrefix, level); }

}  // namespace tr::game
