#pragma once
// A component with an enabled flag and the entry points the engine calls.
//
// Order of calls (see docs/architecture.md, "How a frame runs"):
// - Awake: once, when the object first becomes active in the hierarchy after creation
//   (scene objects: after the whole scene is built, in scene order; copies of templates:
//   inside Instantiate, after the whole copy is built). Runs even if the behaviour is disabled.
// - OnEnable: right after Awake, and whenever the behaviour becomes active and enabled.
// - Start: once, before the behaviour's first Update (after every Awake of the scene).
// - FixedUpdate at each fixed step, Update and LateUpdate once per frame, only while
//   active and enabled.
// - OnDisable when it stops being active and enabled; OnDestroy when it is destroyed
//   (only if Awake ran).
// - Trigger callbacks come from the physics system (engine/physics).
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace tr {

class Collider2D;  // engine/physics
class Collider;    // engine/physics (3D trigger volumes)

class Behaviour : public Component {
 public:
  Behaviour() { behaviour_ = this; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  // Enabled, and its object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Start has run.
  bool started() const { return started_; }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // The trigger callbacks. Those a behaviour does not override note it the first time they
  // run, so the physics calls them no more (a crowd of triggers touching one another
  // would call every behaviour of both objects every step); an override never calls them.
  enum TriggerCall : unsigned char {
    kEnter2D = 1, kStay2D = 2, kExit2D = 4, kEnter3D = 8, kStay3D = 16, kExit3D = 32
  };
  virtual void OnTriggerEnter2D(Collider2D& other) { unheard_ |= kEnter2D; }
  virtual void OnTriggerStay2D(Collider2D& other) { unheard_ |= kStay2D; }
  virtual void OnTriggerExit2D(Collider2D& other) { unheard_ |= kExit2D; }
  virtual void OnTriggerEnter(Collider& other) { unheard_ |= kEnter3D; }
  virtual void OnTriggerStay(Collider& other) { unheard_ |= kStay3D; }
  virtual void OnTriggerExit(Collider& other) { unheard_ |= kExit3D; }
  // Whether the trigger callback may do something: not yet known to be the empty default.
  bool Hears(TriggerCall call) const { return !(unheard_ & call); }

  // Starts a routine bound to this behaviour; it runs at once until its first wait.
  // Starting one on an inactive object does nothing (and returns a zero id), as the
  // routine would be stopped at once anyway.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 private:
  friend class Scene;
  friend class GameObject;
  // Right after the behaviour joined its object, before any Awake (inside a build too): for
  // the few kinds the scene must know from their first moment, such as its cameras.
  virtual void OnAttached() {}
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not run since
  bool startQueued_ = false;
  size_t callIndex_ = static_cast<size_t>(-1);  // slot in the scene's call list
  unsigned char unheard_ = 0;  // TriggerCall bits of the default callbacks that ran
};

}  // namespace tr
