#include "game/progress/CharacterChoose.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progress/PrefKeys.h"

namespace tr::game {

void CharacterChoose::DeclareFields(FieldList<CharacterChoose>& f) { TR_METHOD(f, Choose); }

void CharacterChoose::Choose(int character) {
  PreferenceStore& prefs = scene().engine().prefs();
  prefs.SetInt(PrefKeys::Character, character);
  prefs.Flush();
}

}  // namespace tr::game
