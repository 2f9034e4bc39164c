#pragma once
// The engine context: one object holding the services a running game uses, and the
// owner of every piece of engine-wide state. A component reaches its own engine with
// scene().engine(); code without an object at hand (the static Find/Instantiate helpers,
// the game's named registries) uses Engine::Current(), the engine that is running.
//
// A new engine becomes the current one. Its frames (Runner::Frame), its immediate scene
// loads and its teardown make it current while they run, so several engines can live and
// run in one process without seeing each other's state. When the current engine goes,
// the newest engine still alive becomes current, whatever order engines die in.
//
// Parts the engine does not know (input, physics layers, the kit, the game) keep their
// per-engine state in typed slots (EngineSlot.h), which the engine owns and destroys
// after its scene.
//
// The platform back ends default to the headless ones (NullRenderer, SilentAudioDevice,
// RecordingSystemServices, MemoryPrefStore); the window front end and the command line
// replace them with Set...() before loading the first scene.
//
// Included widely, so it names the services it hands out without including them: include
// Scene.h, SceneManager.h, Resources.h, EngineSettings.h where they are used.
#include <memory>

#include "engine/core/EngineSlot.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace tr {

class Renderer;
class AudioDevice;
class PreferenceStore;
class SystemServices;
class TemplateStore;
class SpriteAtlases;
class Resources;
class Scene;
class SceneManager;
struct EngineSettings;

class Engine {
 public:
  Engine();  // the default settings (EngineSettings.h)
  explicit Engine(const EngineSettings& settings);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine of the running game (aborts with a clear message if there is none).
  static Engine& Current();
  static Engine* CurrentOrNull();

  // Makes an engine the current one for this object's lifetime, then puts back the one
  // before it (or, if that one has gone meanwhile, the newest engine still alive).
  class CurrentScope {
   public:
    explicit CurrentScope(Engine& engine);
    ~CurrentScope();
    CurrentScope(const CurrentScope&) = delete;
    CurrentScope& operator=(const CurrentScope&) = delete;

   private:
    Engine* previous_;
  };

  Time time;
  Random random;

  Resources& resources() { return *resources_; }
  const Resources& resources() const { return *resources_; }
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
  friend detail::EngineSlotValue& detail::EngineSlotOf(Engine&, const void*, detail::MakeEngineSlotValue);
  struct SlotTable;

  // The live engines, oldest to newest.
  Engine* older_ = nullptr;
  Engine* newer_ = nullptr;
  std::unique_ptr<Resources> resources_;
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
  std::unique_ptr<SlotTable> slots_;
};

}  // namespace tr
