#pragma once
// The scene's physics: the 2D collision world and the 3D trigger boxes, kept
// in line with the scene's colliders, and the trigger calls of each fixed
// step (after the behaviours' FixedUpdate). Game code uses it through
// Physics2D; colliders register themselves.
//
// Colliders are brought up to date with their objects at the start of each
// fixed step, and before a query when anything may have moved since the last
// update (at most once per fixed step or frame phase); SyncTransforms does it at once.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/TriggerWorld3D.h"

namespace tr {

class Collider2D;
class Collider;
class Behaviour;
class Engine;
class GameObject;

class PhysicsSystem2D final : public SceneSystem {
 public:
  PhysicsSystem2D();
  ~PhysicsSystem2D() override;

  // The layer pairs every scene of the engine starts with (a project setting).
  static CollisionMatrix& ProjectMatrix(Engine& engine);

  PhysicsWorld2D& world() { return world_; }

  void OnCreated() override;
  void FixedStep(float dt) override;
  // Each scene starts from the project's layer pairs: a pair switched off for
  // a moment (the player's invulnerability) cannot outlive its scene.
  void OnSceneUnloaded() override;

  void SyncTransforms();
  void SyncIfStale();
  // The collider of a shape, or null.
  Collider2D* ColliderOf(ShapeId id) const;
  Collider* ColliderOf3D(ShapeId id) const;

  // Called by the colliders.
  void Activate(Collider2D& c);
  void Deactivate(Collider2D& c);
  void Remove(Collider2D& c, bool deliverExits);
  void Sync(Collider2D& c);
  void Activate(Collider& c);
  void Deactivate(Collider& c);
  void Remove(Collider& c, bool deliverExits);

 private:
  template <typename Fn>
  void ForEachReceiver(GameObject& object, Behaviour::TriggerCall call, Fn fn);
  template <typename C, typename Call>
  void Deliver(C* a, C* b, Behaviour::TriggerCall kind, Call call);
  void ResetLayerPairs();
  void Dispatch(const std::vector<TriggerEvent2D>& events);
  void Dispatch(const std::vector<TriggerEvent3D>& events);
  void Sync3D(Collider& c);
  bool EnterStillToCome(const TriggerEvent2D& exit) const;
  template <typename T>
  static void AddActive(std::vector<T*>& list, T& item);
  template <typename T>
  static void SwapRemove(std::vector<T*>& list, T& item);

  PhysicsWorld2D world_;
  TriggerWorld3D world3D_;
  std::vector<Collider2D*> active_;  // active and enabled, synced each step
  std::vector<Collider2D*> byShape_;  // by shape slot; a slot's collider holds its current id
  std::vector<Collider*> active3D_;
  std::unordered_map<std::uint64_t, Collider*> byBox_;
  struct Stamp {
    std::int64_t frame = -1;
    float fixedTime = -1;
    bool inFixedStep = false;
    bool operator==(const Stamp&) const = default;
  } synced_;
  // The step's events while they are being delivered, and how far: a collider
  // that goes in the middle must not report exits for enters not yet told.
  const std::vector<TriggerEvent2D>* delivering_ = nullptr;
  std::size_t delivered_ = 0;
  // The receivers of every delivery, used as a stack: a callback may deliver again (a
  // collider destroyed in it reports its exits at once). Reusing it spares an
  // allocation per event.
  std::vector<Ref<Behaviour>> receivers_;
};

}  // namespace tr
