#include "game/services/FireBaseManager.h"

#include "engine/core/Reflection.h"

namespace tr::game {

void FireBaseManager::DeclareFields(FieldList<FireBaseManager>& f) {
  f.Method("InitializeFirebase", &FireBaseManager::InitializeFirebase);
}

}  // namespace tr::game
