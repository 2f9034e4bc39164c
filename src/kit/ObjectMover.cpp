#include "kit/ObjectMover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Slide.h"
#include "engine/core/Transform.h"
#include "kit/KitPhysics.h"

namespace tr::kit {

namespace {

// One leg, on the clock of the moved object's own scene, `height` above the straight way
// at its middle (0: straight).
Routine Leg(Ref<Transform> moved, Vec3 from, Vec3 to, float time, float height = 0) {
  if (!moved) return {};
  return Slide(moved->scene().engine().time, time, [moved, from, to, height](float t) {
    if (!moved) return false;
    moved->SetPosition(Blend(from, to, t) + Vec3(0, height * 4 * t * (1 - t), 0));
    return true;
  });
}

}  // namespace

Routine ObjectMover::MoveObject(Ref<Transform> movedObject, Vec3 startPos, Vec3 endPos, float time) {
  Routine there = Leg(movedObject, startPos, endPos, time);
  co_await there;
  co_await NextFrame();
  // The object may have gone during the slide or the extra frame, hence the second lookup.
  if (Transform* t = movedObject.Get()) KitPhysics::SetCollidersEnabled(t->gameObject(), true);
}

Routine ObjectMover::BounceObject(Ref<Transform> movedObject, Vec3 startPos, Vec3 endPos, float time) {
  Routine there = Leg(movedObject, startPos, endPos, time);
  co_await there;
  co_await NextFrame();
  Routine back = Leg(movedObject, endPos, startPos, time);
  co_await back;
  co_await NextFrame();
}

Routine ObjectMover::JumpObject(Ref<Transform> movedObject, Vec3 startPos, Vec3 endPos, float height, float time) {
  return Leg(movedObject, startPos, endPos, time, height);
}

}  // namespace tr::kit
