#include "engine/core/Engine.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/SpriteAtlases.h"
#include "engine/core/TemplateStore.h"
#include "engine/core/headless/MemoryPrefStore.h"
#include "engine/core/headless/NullRenderer.h"
#include "engine/core/headless/RecordingSystemServices.h"
#include "engine/core/headless/SilentAudioDevice.h"

namespace tr {

void RegisterCoreComponents();  // CoreComponents.cpp

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineSettings settings)
    : random(settings.seed),
      resources(settings.assetFolder.empty() ? Resources::FindAssetFolder() : settings.assetFolder),
      previous_(current),
      ownRenderer_(std::make_unique<NullRenderer>()),
      ownAudio_(std::make_unique<SilentAudioDevice>()),
      ownPrefs_(std::make_unique<MemoryPrefStore>()),
      ownSystem_(std::make_unique<RecordingSystemServices>()),
      renderer_(ownRenderer_.get()),
      audio_(ownAudio_.get()),
      prefs_(ownPrefs_.get()),
      system_(ownSystem_.get()) {
  current = this;
  RegisterCoreComponents();
  time.SetFixedDeltaTime(settings.fixedDeltaTime);
  templates_ = std::make_unique<TemplateStore>(*this);
  sprites_ = std::make_unique<SpriteAtlases>(resources);
  scene_ = std::make_unique<Scene>(*this);
  sceneManager_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  // The scene goes first: OnDestroy-free teardown, but component destructors may still
  // look at the services.
  sceneManager_.reset();
  scene_.reset();
  if (current == this) current = previous_;
}

Engine& Engine::Current() {
  if (!current) {
    std::fputs("tilerun: no engine is running (create a tr::Engine first)\n", stderr);
    std::abort();
  }
  return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

void Engine::SetRenderer(Renderer* r) { renderer_ = r ? r : ownRenderer_.get(); }
void Engine::SetAudio(AudioDevice* a) { audio_ = a ? a : ownAudio_.get(); }
void Engine::SetPrefs(PreferenceStore* p) { prefs_ = p ? p : ownPrefs_.get(); }
void Engine::SetSystem(SystemServices* s) { system_ = s ? s : ownSystem_.get(); }

}  // namespace tr
