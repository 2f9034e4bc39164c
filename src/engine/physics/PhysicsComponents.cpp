#include "engine/physics/PhysicsComponents.h"

#include "engine/core/Reflection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace tr {

void RegisterPhysicsComponents() {
  static const bool once = [] {
    auto& r = ComponentRegistry::Instance();
    r.Register<BoxCollider2D>("BoxCollider2D");
    r.Register<CircleCollider2D>("CircleCollider2D");
    r.Register<PolygonCollider2D>("PolygonCollider2D");
    r.Register<EdgeCollider2D>("EdgeCollider2D");
    r.Register<BoxCollider>("BoxCollider");
    return true;
  }();
  (void)once;
}

}  // namespace tr
