/*
 * On waking, calls ShowAds on the linked Admobs; an empty link makes it do nothing.
 */
#include "game/services/Adview.h"

#include "engine/core/Reflection.h"
#include "game/services/Admobs.h"

namespace tr::game {

void Adview::DeclareFields(FieldList<Adview>& f) { TR_FIELD(f, admobs); }

void Adview::Awake() {
  if (Admobs* a = admobs.Get()) a->ShowAds();
}

}  // namespace tr::game
