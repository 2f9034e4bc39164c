#pragma once
// Scene files and switching between them. Scene files are assets/scenes/<Name>.json; the
// build list (build index -> name) is assets/scenes/build.json.
//
// LoadScene takes effect at the end of the current frame: the frame finishes, every object
// not kept with DontDestroyOnLoad is destroyed (OnDisable, OnDestroy), the new file is
// built, its creation steps run in scene order, and Start steps run before the next frame.
// A scene that cannot be read or built is reported in the log and the current one stays.
#include <memory>
#include <string>
#include <vector>

namespace tr {

class Engine;
class GameObject;

// A background scene load. It reads and builds the scene over a few frames while the
// current scene keeps running, then switches at the end of a frame once
// allowSceneActivation is true.
class AsyncOperation {
 public:
  float progress() const { return progress_; }  // 0..0.9 while loading, 1 when switched
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;

 private:
  friend class SceneManager;
  std::string sceneName_;
  int buildIndex_ = -1;
  int stage_ = 0;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
  std::shared_ptr<void> parsed_;  // the parsed file, kept between stages
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();

  // Immediate load (at the end of this frame). Returns false, logging why, when no such
  // scene exists; the request is ignored then. A later request in the same frame wins.
  bool LoadScene(const std::string& name);
  bool LoadScene(int buildIndex);
  // Background load; null (and a log error) when no such scene exists.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);

  // Loads and builds a scene right now, outside the frame loop (start-up, tools, tests).
  // Returns false and fills `error` when it cannot; the current scene then stays.
  bool LoadSceneNow(const std::string& name, std::string* error = nullptr);

  // Keeps a root object (and its children) across scene loads. A child is moved to the root first.
  void DontDestroyOnLoad(GameObject& go);
  // Destroys (deferred) every active root object of the scene, except those kept with
  // DontDestroyOnLoad: the end scenes clear the level this way before moving on.
  void DestroyAllActiveObjects();

  const std::string& activeSceneName() const;
  int activeSceneBuildIndex() const;

  // The build list, read from assets/scenes/build.json on first use.
  int sceneCountInBuildSettings();
  std::string SceneNameAt(int buildIndex);  // "" when out of range
  int BuildIndexOf(const std::string& name);  // -1 when not in the list

  // --- The frame loop ------------------------------------------------------------------
  // Advances background loads (once per frame, before Update).
  void AdvanceAsync();
  // Performs a pending switch (end of frame). Returns true if the scene changed.
  bool ApplyPendingSwitch();
  bool hasPendingSwitch() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Engine& engine_;
};

}  // namespace tr
