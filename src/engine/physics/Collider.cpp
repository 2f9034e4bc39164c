/*
 * Ties a 3D collider's life to the scene's PhysicsSystem2D: enabling activates it there, while
 * disabling, destroying and deleting go through system_ and do nothing when that is null.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem2D.h"

namespace tr {

Collider::~Collider() {
  if (system_) system_->Remove(*this, false);
}

void Collider::DeclareFields(FieldList<Collider>& f) { TR_FIELD(f, isTrigger); }

void Collider::OnEnable() { scene().System<PhysicsSystem2D>().Activate(*this); }

void Collider::OnDisable() {
  if (system_) system_->Deactivate(*this);
}

void Collider::OnDestroy() {
  if (system_) system_->Remove(*this, true);
}

}  // namespace tr
