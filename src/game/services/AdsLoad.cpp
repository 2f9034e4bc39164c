/*
 * On waking, asks the linked Admobs for an interstitial; an empty link makes it do nothing.
 */
#include "game/services/AdsLoad.h"

#include "engine/core/Reflection.h"
#include "game/services/Admobs.h"

namespace tr::game {

void AdsLoad::DeclareFields(FieldList<AdsLoad>& f) { TR_FIELD(f, Admob); }

void AdsLoad::Awake() {
  if (Admobs* a = Admob.Get()) a->RequestInterstitial();
}

}  // namespace tr::game
