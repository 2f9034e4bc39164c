#include "game/progress/Statistic.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void Statistic::Awake() {
  PreferenceStore& prefs = scene().engine().prefs();
  if (!prefs.HasKey(PrefKeys::PlayTimeX)) prefs.SetInt(PrefKeys::PlayTimeX, PrefDefaults::PlayTimeX);
  prefs.Flush();
}

}  // namespace tr::game
