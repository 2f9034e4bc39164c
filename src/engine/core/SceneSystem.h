#pragma once
// Extension point for subsystems that live beside the objects of the scene (the 2D physics
// world, the render system...). They are created on first use with Scene::System<T>() and
// live as long as the Scene container (they survive scene loads: objects kept with
// DontDestroyOnLoad still need them).
namespace tr {

class Scene;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // Right after Scene::System made it, with scene_ set (the engine's settings are at hand).
  virtual void OnCreated() {}
  // After the behaviours' FixedUpdate of each fixed step (physics finds trigger contacts here).
  virtual void FixedStep(float dt) {}
  // After LateUpdate, before end-of-frame destroys and the scene switch.
  virtual void OnFrameEnd() {}
  // After a scene file has been loaded and its creation steps have run.
  virtual void OnSceneLoaded() {}
  // During a scene switch: the old scene's objects are gone and the new scene's creation
  // steps have not run yet (physics resets its layer pairs here).
  virtual void OnSceneUnloaded() {}

 protected:
  Scene* scene_ = nullptr;  // set by Scene::System before first use

 private:
  friend class Scene;
};

}  // namespace tr
