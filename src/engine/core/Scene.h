#pragma once
// The running world: every live game object, the behaviours the frame loop calls, the
// routines, the destroy queue and the scene systems. There is one Scene per Engine; loading
// a scene file (SceneManager) replaces its objects, except those kept with DontDestroyOnLoad.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ComponentCasts.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneSystem.h"

namespace tr {

class Behaviour;
class Engine;
class RoutineScheduler;

class Scene {
 public:
  explicit Scene(Engine& engine);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Engine& engine() const { return engine_; }

  // Name and build index of the scene file loaded last ("" and -1 before any load).
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }

  // A new active object, a root (or a child of `parent`, keeping local zero).
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  // Root objects in scene order (persistent ones included).
  const std::vector<GameObject*>& rootObjects() const { return roots_; }
  size_t objectCount() const { return objects_.size(); }

  // Searches over active objects in scene order.
  GameObject* Find(const std::string& nameOrPath) const;  // "Name" anywhere, or "Root/Child" path
  GameObject* FindWithTag(const std::string& tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  template <class T>
  T* FindObjectOfType() const {
    for (GameObject* root : roots_) {
      if (T* t = root->GetComponentInChildren<T>(false)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> out;
    for (GameObject* root : roots_) {
      for (T* t : root->GetComponentsInChildren<T>(false)) out.push_back(t);
    }
    return out;
  }

  // Destroy at the end of the frame (the object with its children, or one component).
  // Until then the target still exists but is skipped by the frame loop and by lookups.
  void Destroy(Object& target);
  // Destroy now. For tools and tests; game code uses Destroy.
  void DestroyImmediate(Object& target);

  // Scene systems: one instance of each type, created on first use.
  template <class T>
  T& System() {
    if (T* existing = FindSystem<T>()) return *existing;
    auto sys = std::make_unique<T>();
    T& made = *sys;
    made.scene_ = this;
    systemKeys_.push_back(&SystemKey<T>::id);
    systems_.push_back(std::move(sys));
    made.OnCreated();
    return made;
  }
  template <class T>
  T* FindSystem() const {
    // A scene has a handful of systems: a search is as quick as any index.
    for (size_t i = 0; i < systemKeys_.size(); ++i)
      if (systemKeys_[i] == &SystemKey<T>::id) return static_cast<T*>(systems_[i].get());
    return nullptr;
  }
  const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systems_; }

  RoutineScheduler& routines() { return *routines_; }

  // --- Used by the loaders and the frame loop -----------------------------------------
  // Objects created between BeginBuild and EndBuild get their Awake/OnEnable only at
  // EndBuild, in creation order (scene order for loaders that create depth-first).
  // Builds nest (an Instantiate inside an Awake has its own).
  void BeginBuild();
  void EndBuild();
  // Tears down a failed build: its objects vanish without any lifecycle call.
  void AbandonBuild();
  void RunPendingStarts();
  void CallFixedUpdate();
  void CallUpdate();
  void CallLateUpdate();
  void FlushDestroys();
  // Destroys every object that is not persistent, at once (scene switch).
  void UnloadObjects();
  void SetLoaded(std::string name, int buildIndex) {
    name_ = std::move(name);
    buildIndex_ = buildIndex;
  }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  // One address per system type, the same in every translation unit: the type's key.
  template <class T>
  struct SystemKey {
    static constexpr char id = 0;
  };

  void OnAttached(Component& c);
  void OnActiveChanged(GameObject& root, bool nowActive);
  void WakeObject(GameObject& go);        // Awake/OnEnable of its behaviours as due
  void EnableBehaviour(Behaviour& b);     // OnEnable + queue Start
  void DisableBehaviour(Behaviour& b);    // OnDisable
  void StopRoutinesOf(GameObject& go);
  void MarkDestroying(GameObject& go);
  void Teardown(GameObject& go);          // lifecycle end of a subtree, then delete
  void TeardownComponent(Component& c);
  void DeleteObject(GameObject& go);
  void RemoveFromParentList(GameObject& go);
  bool IsBuilding(const GameObject& go) const;

  Engine& engine_;
  std::string name_;
  int buildIndex_ = -1;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;      // call order; null entries are compacted at frame end
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<RefBase> destroyQueue_;
  std::vector<std::vector<GameObject*>> builds_;
  std::vector<std::unique_ptr<SceneSystem>> systems_;
  std::vector<const char*> systemKeys_;  // systemKeys_[i] is the type of systems_[i]
  std::unique_ptr<RoutineScheduler> routines_;
  ComponentCasts casts_;  // for GetComponent<T> of this scene's objects
  bool behavioursDirty_ = false;
};

}  // namespace tr
