/*
 * Adds the 2D colliders and the 3D box to the registry instance, one macro line per type; a
 * further type joins with its include and a line of its own.
 */
#include "engine/physics/PhysicsComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace tr {

void RegisterPhysicsComponents() {
  auto& r = ComponentRegistry::Instance();
  TR_REGISTER_COMPONENT(r, BoxCollider2D);
  TR_REGISTER_COMPONENT(r, CircleCollider2D);
  TR_REGISTER_COMPONENT(r, PolygonCollider2D);
  TR_REGISTER_COMPONENT(r, EdgeCollider2D);
  TR_REGISTER_COMPONENT(r, BoxCollider);
}

}  // namespace tr
