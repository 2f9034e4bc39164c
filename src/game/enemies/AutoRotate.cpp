/*
 * Each frame turns the object by its speed times the frame time, so the rate does not depend on
 * the frame rate: 100 degrees a second over a 0.02 s frame gives 2 degrees.
 */
#include "game/enemies/AutoRotate.h"

#include "engine/core/Engine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"

namespace tr::game {

void AutoRotate::DeclareFields(FieldList<AutoRotate>& f) {
  TR_ENUM(f, RotationSpace, "World", "Self");
  TR_FIELD(f, RotationSpeed);
}

void AutoRotate::Update() { transform().Rotate(RotationSpeed * scene().engine().time.deltaTime(), RotationSpace); }

}  // namespace tr::game
