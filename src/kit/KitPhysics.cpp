#include "kit/KitPhysics.h"

#include <cmath>
#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"

#if TILERUN_KIT_PHYSICS_CONNECTED
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#endif

namespace tr::kit {

#if TILERUN_KIT_PHYSICS_CONNECTED

ControllerBox KitPhysics::BoxOf(const GameObject& body) {
  ControllerBox box;
  const auto* collider = body.GetComponent<BoxCollider2D>();
  if (!collider) return box;
  const Vec3 scale = body.transform().lossyScale();
  const Vec3 position = body.transform().position();
  box.half = {std::fabs(collider->size.x * scale.x) * 0.5f, std::fabs(collider->size.y * scale.y) * 0.5f};
  box.center = {position.x + collider->offset.x * scale.x, position.y + collider->offset.y * scale.y};
  box.valid = box.half.x > 0 && box.half.y > 0;
  return box;
}

bool KitPhysics::Cast(const GameObject& self, Vec2 origin, Vec2 direction, float length, std::uint32_t mask,
                      ControllerHit& hit) {
  // Nearly always the first hit is the answer; only a body whose own layer is in its
  // mask needs the full list to look past itself.
  auto first = Physics2D::Raycast(origin, direction, length, mask);
  if (!first) return false;
  if (&first->collider->gameObject() != &self) {
    hit = {first->point, first->normal, first->distance, &first->collider->gameObject()};
    return true;
  }
  for (const auto& h : Physics2D::RaycastAll(origin, direction, length, mask)) {
    if (&h.collider->gameObject() == &self) continue;
    hit = {h.point, h.normal, h.distance, &h.collider->gameObject()};
    return true;
  }
  return false;
}

void KitPhysics::SetBox(GameObject& body, Vec2 size, Vec2 offset) {
  if (auto* collider = body.GetComponent<BoxCollider2D>()) {
    collider->size = size;
    collider->offset = offset;
  }
}

void KitPhysics::SetCollidersEnabled(GameObject& body, bool enabled) {
  for (auto* collider : body.GetComponents<Collider2D>()) collider->SetEnabled(enabled);
}

void KitPhysics::IgnoreLayerCollision(int a, int b, bool ignore) { Physics2D::IgnoreLayerCollision(a, b, ignore); }

bool KitPhysics::GetIgnoreLayerCollision(int a, int b) { return Physics2D::GetIgnoreLayerCollision(a, b); }

GameObject& KitPhysics::ObjectOf(Collider2D& collider) { return collider.gameObject(); }

#else  // no collider components in the engine yet: nothing to hit, nothing to switch

namespace {
CollisionMatrix& StandInMatrix() {
  static CollisionMatrix matrix;
  return matrix;
}
}  // namespace

ControllerBox KitPhysics::BoxOf(const GameObject&) { return {}; }
bool KitPhysics::Cast(const GameObject&, Vec2, Vec2, float, std::uint32_t, ControllerHit&) { return false; }
void KitPhysics::SetBox(GameObject&, Vec2, Vec2) {}
void KitPhysics::SetCollidersEnabled(GameObject&, bool) {}
void KitPhysics::IgnoreLayerCollision(int a, int b, bool ignore) { StandInMatrix().IgnoreLayerCollision(a, b, ignore); }
bool KitPhysics::GetIgnoreLayerCollision(int a, int b) { return StandInMatrix().GetIgnoreLayerCollision(a, b); }
// No collider exists without the collider components, so no trigger can name one.
GameObject& KitPhysics::ObjectOf(Collider2D&) { std::abort(); }

#endif

}  // namespace tr::kit
