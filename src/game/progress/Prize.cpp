#include "game/progress/Prize.h"

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/progress/Currency.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

namespace {
int Clamped(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }
}  // namespace

void Prize::DeclareFields(FieldList<Prize>& f) {
  TR_FIELD(f, goldprize);
  TR_FIELD(f, soulprize);
  TR_FIELD(f, goldnumber);
  TR_FIELD(f, soulnumber);
  TR_FIELD(f, doubletime);
  TR_FIELD(f, doubleButton);
  TR_METHOD(f, Double);
  TR_METHOD(f, Save);
}

void Prize::Start() {
  // Nothing writes the scale; a stored value below 1 would offer nothing or a negative
  // prize that takes currency away, so it counts as 1.
  const long long p = std::max(1, scene().engine().prefs().GetInt(PrefKeys::PlayTime, PrefDefaults::PlayTime));
  Random& random = scene().engine().random;
  goldprize = random.Range(Clamped(10 * p), Clamped(500 * p));
  soulprize = random.Range(Clamped(10 * p), Clamped(50 * p));
  Update();
}

void Prize::Update() {
  if (ui::Text* t = goldnumber.Get()) t->text = std::to_string(goldprize);
  if (ui::Text* t = soulnumber.Get()) t->text = std::to_string(soulprize);
}

void Prize::Double() {
  if (doubletime) return;
  goldprize = Currency::Add(goldprize, goldprize);
  soulprize = Currency::Add(soulprize, soulprize);
  doubletime = true;
  if (ui::Button* b = doubleButton.Get()) b->interactable = false;
  Update();
}

void Prize::Save() {
  PreferenceStore& prefs = scene().engine().prefs();
  Currency::Grant(prefs, PrefKeys::MONEY, goldprize, PrefDefaults::MONEY);
  Currency::Grant(prefs, PrefKeys::SOUL, soulprize, PrefDefaults::SOUL);
  prefs.Flush();
}

}  // namespace tr::game
