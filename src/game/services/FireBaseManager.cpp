/*
 * Registers InitializeFirebase for reflection, the one method of the class that is listed.
 */
#include "game/services/FireBaseManager.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void FireBaseManager::DeclareFields(FieldList<FireBaseManager>& f) {
  TR_METHOD(f, InitializeFirebase);
}

}  // namespace tr::game
