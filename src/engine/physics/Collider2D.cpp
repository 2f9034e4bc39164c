/*
 * Enters and leaves the scene's PhysicsSystem2D as the collider is enabled, disabled and
 * destroyed, and reads its world bounds from there.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsSystem2D.h"

namespace tr {

Collider2D::~Collider2D() {
  // Deleted without OnDestroy (the scene shutting down, an abandoned build):
  // leave the world quietly.
  if (system_) system_->Remove(*this, false);
}

void Collider2D::DeclareFields(FieldList<Collider2D>& f) {
  TR_FIELD(f, isTrigger);
  TR_FIELD(f, offset);
}

Rect Collider2D::bounds() const {
  if (!system_ || !shape_.IsValid()) return {};
  auto& self = const_cast<Collider2D&>(*this);
  // The object may have moved since the last sync, so the shape is brought up to date before its
  // bounds are read.
  system_->Sync(self);
  return system_->world().GetBounds(shape_);
}

void Collider2D::OnEnable() { scene().System<PhysicsSystem2D>().Activate(*this); }

void Collider2D::OnDisable() {
  if (system_) system_->Deactivate(*this);
}

void Collider2D::OnDestroy() {
  if (system_) system_->Remove(*this, true);
}

}  // namespace tr
