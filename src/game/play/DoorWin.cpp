/*
 * Filters 3D trigger entries by the player tag, then calls GameEnd's static clear-and-load, so the
 * door needs no GameEnd component in the scene.
 */
#include "game/play/DoorWin.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "game/GameNames.h"
#include "game/play/GameEnd.h"

namespace tr::game {

void DoorWin::DeclareFields(FieldList<DoorWin>&) {}

void DoorWin::OnTriggerEnter(Collider& other) {
  if (other.gameObject().tag != GameNames::kPlayerTag) return;
  GameEnd::ClearSceneAndLoad(scene().engine(), GameEnd::kWinScene);
}

}  // namespace tr::game
