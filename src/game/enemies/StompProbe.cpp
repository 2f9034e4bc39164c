#include "game/enemies/StompProbe.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "kit/CharacterController2D.h"

namespace tr::game {

kit::CharacterController2D* StompProbe::Cast(const BoxCollider2D* box, int numberOfRays, LayerMask mask) {
  if (!box) return nullptr;
  const Rect b = box->bounds();
  if (b.w <= 0 || b.h <= 0) return nullptr;
  const float top = b.y + b.h;
  // Nearly always nothing is over the object: one area query spares the rays, which can
  // only hit what lies in the strip they sweep.
  if (!Physics2D::OverlapArea({b.x, top}, {b.x + b.w, top + kRayLength}, mask)) return nullptr;
  const int rays = std::max(2, numberOfRays);
  RaycastHit2D hit;
  for (int i = 0; i < rays && !hit; ++i) {
    const Vec2 origin{b.x + b.w * static_cast<float>(i) / static_cast<float>(rays - 1), top};
    hit = Physics2D::Raycast(origin, {0, 1}, kRayLength, mask);
  }
  if (!hit) return nullptr;
  if (top > hit.collider->bounds().y) return nullptr;  // not wholly above: from the side or from below
  auto* controller = hit.collider->gameObject().GetComponent<kit::CharacterController2D>();
  if (!controller || controller->Speed().y >= 0) return nullptr;
  return controller;
}

}  // namespace tr::game
