#include "engine/core/Engine.h"

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/core/EngineSettings.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SpriteAtlases.h"
#include "engine/core/TemplateStore.h"
#include "engine/core/headless/MemoryPrefStore.h"
#include "engine/core/headless/NullRenderer.h"
#include "engine/core/headless/RecordingSystemServices.h"
#include "engine/core/headless/SilentAudioDevice.h"

namespace tr {

void RegisterCoreComponents();  // CoreComponents.cpp

namespace {
// Which engine runs is a fact about the process, not state of any one engine: the
// newest live engine (the end of the list every engine links itself into) and the
// engine made current by a scope or by its creation.
Engine* newest = nullptr;
Engine* current = nullptr;
}  // namespace

struct Engine::SlotTable {
  // In the order the values were made; few enough that a linear search is the fastest.
  std::vector<std::pair<const void*, std::unique_ptr<detail::EngineSlotValue>>> values;
  ~SlotTable() {
    // Newest first: a later value may refer to an earlier one.
    while (!values.empty()) values.pop_back();
  }
};

detail::EngineSlotValue& detail::EngineSlotOf(Engine& engine, const void* key, MakeEngineSlotValue make) {
  auto& values = engine.slots_->values;
  for (auto& [k, v] : values)
    if (k == key) return *v;
  values.emplace_back(key, make());
  return *values.back().second;
}

Engine::Engine() : Engine(EngineSettings{}) {}

Engine::Engine(const EngineSettings& settings)
    : random(settings.seed),
      resources_(std::make_unique<Resources>(settings.assetFolder.empty() ? Resources::FindAssetFolder()
                                                                         : settings.assetFolder)),
      ownRenderer_(std::make_unique<NullRenderer>()),
      ownAudio_(std::make_unique<SilentAudioDevice>()),
      ownPrefs_(std::make_unique<MemoryPrefStore>()),
      ownSystem_(std::make_unique<RecordingSystemServices>()),
      renderer_(ownRenderer_.get()),
      audio_(ownAudio_.get()),
      prefs_(ownPrefs_.get()),
      system_(ownSystem_.get()),
      slots_(std::make_unique<SlotTable>()) {
  older_ = newest;
  if (newest) newest->newer_ = this;
  newest = this;
  current = this;
  RegisterCoreComponents();
  time.SetFixedDeltaTime(settings.fixedDeltaTime);
  templates_ = std::make_unique<TemplateStore>(*this);
  sprites_ = std::make_unique<SpriteAtlases>(*resources_);
  scene_ = std::make_unique<Scene>(*this);
  sceneManager_ = std::make_unique<SceneManager>(*this);
}

Engine::~Engine() {
  {
    // The scene goes first: OnDestroy-free teardown, but component destructors may still
    // look at the services and at their engine's slots, which go after it.
    CurrentScope scope(*this);
    sceneManager_.reset();
    scene_.reset();
    slots_.reset();
  }
  if (older_) older_->newer_ = newer_;
  if (newer_) newer_->older_ = older_;
  else newest = older_;
  if (current == this) current = newest;
}

Engine& Engine::Current() {
  if (!current) {
    std::fputs("tilerun: no engine is running (create a tr::Engine first)\n", stderr);
    std::abort();
  }
  return *current;
}

Engine* Engine::CurrentOrNull() { return current; }

Engine::CurrentScope::CurrentScope(Engine& engine) : previous_(current) { current = &engine; }

Engine::CurrentScope::~CurrentScope() {
  bool alive = false;
  for (Engine* e = newest; e && !alive; e = e->older_) alive = e == previous_;
  current = alive ? previous_ : newest;
}

void Engine::SetRenderer(Renderer* r) { renderer_ = r ? r : ownRenderer_.get(); }
void Engine::SetAudio(AudioDevice* a) { audio_ = a ? a : ownAudio_.get(); }
void Engine::SetPrefs(PreferenceStore* p) { prefs_ = p ? p : ownPrefs_.get(); }
void Engine::SetSystem(SystemServices* s) { system_ = s ? s : ownSystem_.get(); }

}  // namespace tr
