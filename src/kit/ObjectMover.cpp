/*
 * Slides an object between two points as coroutine legs; every step checks the Ref again, because
 * the object may go while a leg is running.
 */
#include "kit/ObjectMover.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Slide.h"
#include "engine/core/Transform.h"
#include "kit/KitPhysics.h"

namespace tr::kit {

namespace {

// One leg, on the clock of the moved object's own scene.
Routine Leg(Ref<Transform> moved, Vec3 from, Vec3 to, float time) {
  // Without an object there is no scene to take the clock from, so the leg is an empty Routine.
  if (!moved) return {};
  return Slide(moved->scene().engine().time, time, [moved, from, to](float t) {
    if (!moved) return false;
    moved->SetPosition(Blend(from, to, t));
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

}  // namespace tr::kit
