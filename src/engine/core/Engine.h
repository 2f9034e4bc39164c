#pragma once
// The engine context: one object holding the services a running game uses. Game code
// reaches it with Engine::Current(); a test makes its own fresh Engine, which becomes the
// current one while it lives (the previous one is restored when it goes).
//
// The platform back ends default to the headless ones (NullRenderer, SilentAudioDevice,
// RecordingSystemServices, MemoryPrefStore); the window front end and the command line
// replace them with Set...() before loading the first scene.
#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace tr {

class Renderer;
class AudioDevice;
class PreferenceStore;
class SystemServices;
class TemplateStore;
class SpriteAtlases;

struct EngineSettings {
  std::filesystem::path assetFolder;  // empty: Resources::FindAssetFolder()
  uint64_t seed = 1;
  float fixedDeltaTime = 0.02f;
};

class Engine {
 public:
  explicit Engine(EngineSettings settings = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running game (aborts with a clear message if there is none).
  static Engine& Current();
  static Engine* CurrentOrNull();

  Time time;
  Random random;
  Resources resources;

  Scene& scene() { return *scene_; }
  SceneManager& scenes() { return *sceneManager_; }
  TemplateStore& templates() { return *templates_; }
  SpriteAtlases& sprites() { return *sprites_; }

  Renderer& renderer() { return *renderer_; }
  AudioDevice& audio() { return *audio_; }
  PreferenceStore& prefs() { return *prefs_; }
  SystemServices& system() { return *system_; }
  // The engine does not own what is set here; it must outlive the engine's use of it.
  // Null restores the headless default.
  void SetRenderer(Renderer* r);
  void SetAudio(AudioDevice* a);
  void SetPrefs(PreferenceStore* p);
  void SetSystem(SystemServices* s);

  // The headless defaults, for tests to inspect.
  Renderer& headlessRenderer() { return *ownRenderer_; }
  AudioDevice& headlessAudio() { return *ownAudio_; }
  PreferenceStore& headlessPrefs() { return *ownPrefs_; }
  SystemServices& headlessSystem() { return *ownSystem_; }

 private:
  Engine* previous_;
  std::unique_ptr<Renderer> ownRenderer_;
  std::unique_ptr<AudioDevice> ownAudio_;
  std::unique_ptr<PreferenceStore> ownPrefs_;
  std::unique_ptr<SystemServices> ownSystem_;
  Renderer* renderer_;
  AudioDevice* audio_;
  PreferenceStore* prefs_;
  SystemServices* system_;
  std::unique_ptr<TemplateStore> templates_;
  std::unique_ptr<SpriteAtlases> sprites_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<SceneManager> sceneManager_;
};

}  // namespace tr
