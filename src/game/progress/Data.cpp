#include "game/progress/Data.h"

#include "engine/platform/PreferenceStore.h"
#include "game/progress/PrefKeys.h"
#include "game/progress/SaveLevel.h"

namespace tr::game {

void Data::SaveData(PreferenceStore& prefs, int levelIndex, bool isFinished, int starsCount) {
  SaveLevel::SetBool(prefs, IsFinishedKey(levelIndex), isFinished);
  const std::string stars = StartsCountKey(levelIndex);
  if (!prefs.HasKey(stars) || prefs.GetInt(stars) < starsCount) prefs.SetInt(stars, starsCount);
}

}  // namespace tr::game
